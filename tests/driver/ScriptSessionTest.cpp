#include "ScriptSession.h"
#include "StrictJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kSortedDeck
    = "deal 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 "
      "32 33 34 35 36";

bool StartsWith(const std::string& text, std::string_view prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(ScriptSession, DealReportsEventsAndTheWholeState)
{
    TScriptSession session(1);
    // Diamonds are trumps (card 1 under the deck); the computer holds the trumps 25 and 29 and
    // the player none, so the computer leads its lowest plain card, the queen of clubs.
    EXPECT_EQ(session.Execute(kSortedDeck),
        "{\"events\":[\"icon 1\",\"layout\",\"redraw\",\"stage 2\",\"redraw\","
        "\"sound Click.wav async\"],\"state\":{\"stage\":2,\"deck\":[1,2,3,4,5,6,7,8,9,10,11,12,"
        "13,14,15,16,17,18,19,20,21,22,23,24],\"deckCount\":24,\"table\":[26],\"tableCount\":1,"
        "\"player\":[31,32,33,34,35,36],\"playerCount\":6,\"computer\":[25,27,28,29,30],"
        "\"computerCount\":5,\"trumps\":[1,5,9,13,17,21,25,29,33],\"discards\":[],"
        "\"attacksLeft\":0,\"wins\":0,\"losses\":0,\"opponent\":\"classic\",\"legal\":[33,34]}}");
}

// The cards the rules take now, ascending, in every state: none without a game; defending, the
// cards that beat the last card laid; attacking, the whole hand on an empty table and then the
// ranks that lie on the table.
TEST(ScriptSession, EveryStateListsTheLegalCards)
{
    struct Step
    {
        std::string line;
        std::string legal;
    };
    const Step steps[] = {
        { "state", "[]" },
        { kSortedDeck, "[33,34]" }, // the queen of clubs: the ace of clubs, or the trump
        { "play 33", "[31,35]" }, // the queen of spades follows: the king or the ace of spades
        { "play 35", "[32,36]" }, // the queen of hearts
        { "play 32", "[34]" }, // the king of clubs
        { "play 34", "[17,18,19,20,31,36]" }, // attack beaten off; the player leads, any card
        { "play 17", "[18,19,20]" }, // tens and jacks lie on the table
        { "play 31", "[18,19,20]" }, // refused: a king
    };
    TScriptSession session(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        const std::string answer = session.Execute(step.line);
        EXPECT_TRUE(answer.ends_with(",\"legal\":" + step.legal + "}}")) << answer;
    }
}

TEST(ScriptSession, PlayReportsWhetherTheCardWasTaken)
{
    TScriptSession session(1);
    session.Execute(kSortedDeck);
    EXPECT_TRUE(StartsWith(session.Execute("play 31"), "{\"accepted\":false,\"events\":[],"));
    // The ace of diamonds is a trump: it beats the queen of clubs.
    EXPECT_TRUE(
        StartsWith(session.Execute("play 33"), "{\"accepted\":true,\"events\":[\"layout\","));
}

TEST(ScriptSession, BadLinesGetAnErrorAndChangeNothing)
{
    TScriptSession session(1);
    session.Execute(kSortedDeck);
    const std::string before = session.Execute("state");
    const std::string bad[] = {
        "fly",
        "play",
        "play 0",
        "play 37",
        "play -3",
        "play 5x",
        "play +5",
        "play 99999999999999999999999",
        "play 1 2",
        "press now",
        "new",
        "new seed",
        "new 18446744073709551616",
        "sound loud",
        "animation",
        "deal 1 2 3",
        "deal 1 1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
        "31 32 33 34 35 36",
        "deal 0 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 "
        "31 32 33 34 35 36",
        "state please",
        "opponent",
        "opponent expert",
        "opponent Strong",
        "opponent strong master",
        "hint 3",
        "rules",
        "rules fast",
        "rules passing classic",
        "pass",
        "pass 0",
        "pass seven",
        // Bytes that are not UTF-8, quoted back in the message.
        "\xFF\xFE play 3",
        "play \xC3\x28",
        "play \xED\xA0\x80",
        "\xF4\x90\x80\x80",
        "sound \xE2\x82",
        // A line over the limit, whatever it holds.
        std::string(TScriptSession::kMaxLineLength + 1, 'x'),
        "state" + std::string(TScriptSession::kMaxLineLength, ' '),
        "# a comment" + std::string(TScriptSession::kMaxLineLength, '.'),
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line.substr(0, 80));
        const std::string response = session.Execute(line);
        EXPECT_TRUE(StartsWith(response, "{\"error\":\"")) << response;
        std::string why;
        EXPECT_TRUE(IsStrictJson(response, &why)) << why << ": " << response;
        EXPECT_LT(response.size(), 200u);
        EXPECT_EQ(session.Execute("state"), before);
    }
}

TEST(ScriptSession, NumbersTooLargeForAnyTypeAreOutOfRange)
{
    const struct
    {
        const char* line;
        const char* error;
    } cases[] = {
        { "play 37", "card 37 is out of range (cards are 1..36)" },
        { "play 18446744073709551615",
            "card 18446744073709551615 is out of range (cards are 1..36)" },
        { "play 99999999999999999999",
            "card 99999999999999999999 is out of range (cards are 1..36)" },
        { "new 18446744073709551616",
            "the seed 18446744073709551616 is out of range (at most 18446744073709551615)" },
        { "new "
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000007",
            nullptr }, // leading zeros are no size
        { "play 99999999999999999999x",
            "card must be a whole number, not '99999999999999999999x'" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TScriptSession session(1);
        const std::string answer = session.Execute(c.line);
        if (c.error)
            EXPECT_EQ(answer, std::string("{\"error\":\"") + c.error + "\"}");
        else
            EXPECT_TRUE(StartsWith(answer, "{\"events\":[")) << answer;
    }
}

TEST(ScriptSession, BytesThatAreNotUtf8AreQuotedAsReplacementCharacters)
{
    // Each broken sequence becomes one U+FFFD, up to the byte that breaks it, which is kept when
    // it is good in itself; well-formed characters of any length pass as they are.
    constexpr const char* kFffd = "\xEF\xBF\xBD";
    const struct
    {
        const char* word;
        std::string quoted;
    } cases[] = {
        { "\xFF\xFE", std::string(kFffd) + kFffd },
        { "\xC3\x28", std::string(kFffd) + "(" },
        { "\xE2\x82x", std::string(kFffd) + "x" },
        { "\xE2\x82", kFffd },
        { "\xC0\xAF", std::string(kFffd) + kFffd }, // an overlong '/'
        { "\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd }, // a surrogate
        { "\xF4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd }, // above U+10FFFF
        { "\xF0\x9F\x82", kFffd },
        { "пять", "пять" },
        { "\xF0\x9F\x82\xA1", "\xF0\x9F\x82\xA1" },
        { "\x7F\xEF\xBF\xBF", "\x7F\xEF\xBF\xBF" },
    };
    TScriptSession session(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(session.Execute(std::string("play ") + c.word),
            "{\"error\":\"card must be a whole number, not '" + c.quoted + "'\"}");
    }
}

TEST(ScriptSession, LinesUpToTheLimitAreRead)
{
    TScriptSession session(1);
    const std::string padded = "state" + std::string(TScriptSession::kMaxLineLength - 5, ' ');
    EXPECT_TRUE(StartsWith(session.Execute(padded), "{\"events\":[],\"state\":{\"stage\":0,"));
    EXPECT_EQ(TScriptSession::LineTooLong(), session.Execute(padded + ' '));
}

TEST(ScriptSession, BlankLinesAndCommentsGetNoAnswer)
{
    TScriptSession session(1);
    for (const char* line : { "", "   ", "\t", "\r", "\r\r \t\r", "# a comment", "  # indented" })
        EXPECT_EQ(session.Execute(line), "") << '"' << line << '"';
    for (const char* line : { "state\r", "state \t\r\r" })
        EXPECT_TRUE(StartsWith(session.Execute(line), "{\"events\":[],\"state\":{\"stage\":0,"));
    // Only at the end: within a line a carriage return belongs to its word.
    EXPECT_TRUE(StartsWith(session.Execute("state\r x"), "{\"error\":"));
}

TEST(ScriptSession, SeedsReplayTheSameGame)
{
    TScriptSession a(1), b(2);
    EXPECT_EQ(a.Execute("new 42"), b.Execute("new 42"));
    EXPECT_EQ(a.Execute("press"), b.Execute("press"));
}

TEST(ScriptSession, OptionsSilenceCuesAndAnimation)
{
    TScriptSession session(1);
    session.Execute("sound off");
    const std::string dealt = session.Execute(kSortedDeck);
    EXPECT_EQ(dealt.find("sound "), std::string::npos) << dealt;
    session.Execute("sound on");
    EXPECT_NE(session.Execute("play 33").find("\"sound Click.wav async\""), std::string::npos);
}

TEST(ScriptSession, QuotesInTextsAreEscaped)
{
    // Play a whole game with the lowest legal card; the caption at its end carries quotes.
    TScriptSession session(3);
    session.Execute("new 3");
    std::string last;
    for (int i = 0; i < 500 && session.Game().Stage() != TStage::Idle; ++i) {
        const TCardNo card = session.Game().LegalCards().lowest();
        last = session.Execute(card != 0 ? "play " + std::to_string(card) : "press");
    }
    ASSERT_EQ(session.Game().Stage(), TStage::Idle);
    EXPECT_NE(last.find("\"caption Игра в \\\"Тальвеи\\\" ver.2.5 Счёт - "), std::string::npos)
        << last;
}

// Plays a whole game from the seed, the player always laying the hint's card (or pressing when
// the hint says so), and returns every answer.
std::string HintedGame(const char* opponent, std::uint64_t seed)
{
    TScriptSession session(seed);
    std::string answers = session.Execute(std::string("opponent ") + opponent);
    answers += session.Execute("new " + std::to_string(seed));
    for (int i = 0; i < 500 && session.Game().Stage() != TStage::Idle; ++i) {
        const std::string before = session.Execute("state");
        const std::string hint = session.Execute("hint");
        // Asking for the hint plays nothing.
        EXPECT_EQ(hint.substr(hint.find("\"events\"")), before.substr(1)) << hint;
        const int card = std::stoi(hint.substr(std::string_view("{\"hint\":").size()));
        if (card != 0) {
            EXPECT_TRUE(session.Game().LegalCards().contains(card)) << hint;
        }
        answers += hint + session.Execute(card != 0 ? "play " + std::to_string(card) : "press");
    }
    EXPECT_EQ(session.Game().Stage(), TStage::Idle) << "the game did not end";
    return answers;
}

// Each opponent plays whole games from a seed and replays them exactly; the state names it.
TEST(ScriptSession, OpponentsAndHintsReplayFromTheSeed)
{
    for (const char* opponent : { "classic", "strong" }) {
        SCOPED_TRACE(opponent);
        const std::string first = HintedGame(opponent, 7);
        EXPECT_EQ(HintedGame(opponent, 7), first);
        EXPECT_NE(first.find(std::string("\"opponent\":\"") + opponent + "\""), std::string::npos);
    }
    // The stronger computer does not play as the classic rules do.
    EXPECT_NE(HintedGame("strong", 7), HintedGame("classic", 7));
}

TEST(ScriptSession, HintWithoutAGameSaysPress)
{
    TScriptSession session(1);
    EXPECT_TRUE(
        StartsWith(session.Execute("hint"), "{\"hint\":0,\"events\":[],\"state\":{\"stage\":0,"));
}

} // namespace

// With passing: the rules take effect at the next deal, `play` never passes and `pass` only
// passes, and the state lists the passes and the rules apart from the plays.
TEST(ScriptSession, PassingIsItsOwnCommandAndShowsInTheState)
{
    // Hearts are trumps (the ace under the deck). The computer holds 7c 9d 10s Jc Qd and the six
    // of hearts, its low trump, so it leads the seven of clubs; the player holds 7d 8s 9c Ks As
    // and the ten of hearts.
    std::string deal = "deal 36";
    for (int card : { 1, 2, 3, 7, 8, 9, 10, 12, 15, 16, 17, 18, 21, 23, 24, 26, 27, 28, 29, 30, 32,
             33, 34, 4, 6, 13, 19, 22, 25, 5, 11, 14, 20, 31, 35 })
        deal += " " + std::to_string(card);
    struct Step
    {
        std::string line;
        std::string start; // how the answer starts
        std::string end; // how it ends
    };
    const Step steps[] = {
        { "rules passing", "{\"events\":[]",
            "\"legal\":[],\"passes\":[],\"rules\":\"classic\",\"nextRules\":\"passing\"}}" },
        {
            deal,
            "{\"events\":",
            "\"table\":[6],\"tableCount\":1,",
        },
        { "state", "{",
            "\"legal\":[14,20],\"passes\":[5],\"rules\":\"passing\","
            "\"nextRules\":\"passing\"}}" },
        { "play 5", "{\"accepted\":false,\"events\":[],", "\"passes\":[5]," },
        { "pass 14", "{\"accepted\":false,\"events\":[],", "\"passes\":[5]," },
        // The computer answers the seven of diamonds (laid last) with the nine, the seven of clubs
        // with the jack, and the player attacks on: nines lie on the table.
        { "pass 5", "{\"accepted\":true,", "\"legal\":[14],\"passes\":[]," },
        { "state", "{\"events\":[],\"state\":{\"stage\":1,", "\"table\":[6,5,13,22]," },
        { "rules classic", "{", "\"rules\":\"passing\",\"nextRules\":\"classic\"}}" },
        { "new 1", "{", "\"opponent\":\"classic\"," },
    };
    TScriptSession session(1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line.substr(0, 40));
        const std::string answer = session.Execute(step.line);
        EXPECT_TRUE(StartsWith(answer, step.start)) << answer;
        EXPECT_NE(answer.find(step.end), std::string::npos) << answer;
        std::string why;
        EXPECT_TRUE(IsStrictJson(answer, &why)) << why << ": " << answer;
    }
    // Back to the classic rules, the state is as it always was.
    const std::string classic = session.Execute("state");
    EXPECT_EQ(classic.find("passes"), std::string::npos) << classic;
    EXPECT_EQ(classic.find("rules"), std::string::npos) << classic;
}
