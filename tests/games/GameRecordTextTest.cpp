/*
 * Checks the text form of a game record in both directions, starting from one sample record. The
 * sample is written and read back for equality, its text is searched for exact lines, and harmless
 * variations of that text must still give the same record. The table of bad texts is mostly made
 * by editing the sample's text, so a change to the sample or to the writer's layout can break the
 * replacements there as well.
 */
#include "GameRecordText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TGameRecord Sample()
{
    TGameRecord record;
    record.program = "2.5";
    record.date = "2026-12-18T11:20:00Z";
    record.rules = { TRuleSet::Passing };
    record.opponent = TOpponent::Master;
    // The largest 64-bit value, so the round trip covers the top of the range; the bad seed case
    // below uses the number one above it.
    record.seed = 18446744073709551615ULL;
    record.result = TRecordResult::Lost;
    // 5 and 36 share no factor, so the steps reach each card exactly once: 1, 6, 11 and so on. The
    // bad deck cases look for this beginning, "deck 1 6 ".
    for (int i = 0; i < 36; ++i)
        record.deck[std::size_t(i)] = TCardNo((i * 5) % 36 + 1);
    // Laying, passing the attack on and passing all occur, and both seats move, so the text holds
    // each form of move line.
    record.moves = { { kPlayerSeat, TMove::Lay(36) }, { kComputerSeat, TMove::Transfer(33) },
        { kPlayerSeat, TMove::Pass() }, { kComputerSeat, TMove::Lay(1) } };
    return record;
}

TEST(GameRecordText, WrittenAndReadBackIsTheSameRecord)
{
    const TGameRecord record = Sample();
    EXPECT_EQ(ReadGameRecord(WriteGameRecord(record)), record);
    TGameRecord unfinished = record;
    // Seed and result are optional and the move list may be empty; such a record must come back
    // with them still unset, not filled with defaults.
    unfinished.seed.reset();
    unfinished.result.reset();
    unfinished.moves.clear();
    EXPECT_EQ(ReadGameRecord(WriteGameRecord(unfinished)), unfinished);
}

TEST(GameRecordText, TheTextReadsAsTheFormatSays)
{
    const std::string text = WriteGameRecord(Sample());
    // rfind from position 0 can match only at the very start, so this tests that the text begins
    // with these two lines.
    EXPECT_EQ(text.rfind("[Record \"talvei game\"]\n[Version \"1\"]\n", 0), 0u) << text;
    // The leading newlines tie the move fragments to the start of a line, and the last fragment
    // also fixes that the end line directly follows the last move.
    for (const char* line : { "[Rules \"passing\"]\n", "[Opponent \"master\"]\n",
             "[Seed \"18446744073709551615\"]\n", "[Result \"lost\"]\n", "\nP 36 ; ace of hearts\n",
             "\nC >33 ; ace of diamonds\n", "\nP pass\n", "\nC 1 ; six of diamonds\nend\n" })
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

// What another program may write and still be read: comments, blank lines, CRLF line ends.
TEST(GameRecordText, CommentsBlankLinesAndCarriageReturnsAreRead)
{
    std::string text = WriteGameRecord(Sample());
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ReadGameRecord(crlf), Sample());
    // The match is the newline before the first move, so inserting one past it puts the comment
    // and the blank lines between the deck and the moves.
    const std::size_t moves = text.find("\nP 36");
    text.insert(moves + 1, "; a comment\n\n\t\n");
    EXPECT_EQ(ReadGameRecord(text + "\n; after the end\n"), Sample());
}

// Changes the first occurrence only. If the text to replace is gone, the check fails without
// stopping the test and the text comes back unchanged, so an outdated case is reported by name and
// not passed over.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// One text the reader must refuse, with a label for the failure trace. The message is matched by a
// part of it, so its wording around that part is free to change.
struct TBadText
{
    const char* fault;
    std::string text;
    const char* error; // a part of the message
};

TEST(GameRecordText, EveryBadTextGetsItsOwnError)
{
    const std::string good = WriteGameRecord(Sample());
    // The search includes the newline before the deck line and the 1 steps over it; `deck` is then
    // the whole line without its own newline, ready to be cut or moved.
    const std::size_t deckAt = good.find("\ndeck ") + 1;
    const std::string deck = good.substr(deckAt, good.find('\n', deckAt) - deckAt);
    // After the first three, each text is the good one altered for a single fault, so that no
    // earlier error hides the expected one. The binary text gives its length, 10, because its NUL
    // bytes would otherwise end the string. The too long text adds only semicolons, which would
    // read as a comment if the size were allowed.
    const std::vector<TBadText> cases = {
        { "empty", "", "not a game record" },
        { "foreign text", "<?xml version=\"1.0\"?>\n<game/>\n", "not a game record" },
        { "binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "NUL byte" },
        { "future version", Replaced(good, "[Version \"1\"]", "[Version \"2\"]"),
            "unsupported game record version '2'" },
        { "no version", Replaced(good, "[Version \"1\"]\n", ""), "Version must follow" },
        { "missing field", Replaced(good, "[Rules \"passing\"]\n", ""), "missing field Rules" },
        { "empty field", Replaced(good, "[Program \"2.5\"]", "[Program \"\"]"),
            "Program is empty" },
        { "unknown field", Replaced(good, "[Rules", "[Colour \"red\"]\n[Rules"),
            "unknown field 'Colour'" },
        { "field twice", Replaced(good, "[Rules", "[Seed \"1\"]\n[Rules"), "given twice" },
        { "malformed field", Replaced(good, "[Rules \"passing\"]", "[Rules passing]"),
            "[Name \"value\"]" },
        { "unknown rules", Replaced(good, "\"passing\"", "\"anything\""), "bad Rules" },
        { "unknown opponent", Replaced(good, "\"master\"", "\"grandmaster\""), "bad Opponent" },
        { "bad seed", Replaced(good, "\"18446744073709551615\"", "\"18446744073709551616\""),
            "bad Seed" },
        { "bad result", Replaced(good, "\"lost\"", "\"resigned\""), "bad Result" },
        { "short deck", Replaced(good, deck, deck.substr(0, deck.rfind(' '))), "36 cards" },
        { "card 0 in the deck", Replaced(good, "deck 1 ", "deck 0 "), "bad card '0'" },
        { "card 37 in the deck", Replaced(good, "deck 1 ", "deck 37 "), "bad card '37'" },
        { "a card twice in the deck", Replaced(good, "deck 1 6 ", "deck 1 1 "),
            "every card 1..36 exactly once" },
        { "moves before the deck", Replaced(good, deck, "P 36\n" + deck), "deck must come first" },
        { "unknown side", Replaced(good, "P pass", "X pass"), "unknown token 'X'" },
        { "a side without a move", Replaced(good, "P pass", "P"), "move is missing" },
        { "unknown move", Replaced(good, "P pass", "P fold"), "unknown move 'fold'" },
        { "card out of range", Replaced(good, "P 36 ;", "P 40 ;"), "unknown move '40'" },
        { "passing on with no card", Replaced(good, "C >33", "C >"), "unknown move '>'" },
        { "garbage after a move", Replaced(good, "P pass", "P pass pass"),
            "unexpected 'pass' after the move" },
        { "garbage after the end", good + "P 5\n", "after the end of the record" },
        { "garbage on the end line", Replaced(good, "end\n", "end now\n"), "after end" },
        { "cut before the deck", good.substr(0, good.find("deck")), "no deck" },
        { "cut in the moves", good.substr(0, good.find("P pass")), "no end line" },
        { "too long", good + std::string(kMaxGameRecordSize, ';'), "longer than 65536 bytes" },
        { "too many moves",
            Replaced(good, "end\n",
                [] {
                    std::string many;
                    // With the sample's four moves this makes 1005, over the limit of 1000, while
                    // 1001 lines of 7 bytes stay far below the size limit, so the move count is
                    // what gets refused.
                    for (int i = 0; i < 1001; ++i)
                        many += "P pass\n";
                    return many + "end\n";
                }()),
            "more than 1000 moves" },
    };
    for (const TBadText& c : cases) {
        SCOPED_TRACE(c.fault);
        // Only TGameRecordError is caught: an exception of another type leaves the loop and fails
        // the test.
        try {
            ReadGameRecord(c.text);
            ADD_FAILURE() << "read without an error";
        } catch (const TGameRecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

// Cards run four to a rank from the six up, in the suit order diamonds, clubs, spades, hearts. For
// 19, (19 - 1) / 4 = 4 ranks above the six is the ten, and the remainder 2 is spades.
TEST(GameRecordText, CardsAreNamedInTheComments)
{
    EXPECT_EQ(RecordCardName(1), "six of diamonds");
    EXPECT_EQ(RecordCardName(4), "six of hearts");
    EXPECT_EQ(RecordCardName(19), "ten of spades");
    EXPECT_EQ(RecordCardName(33), "ace of diamonds");
}

} // namespace
