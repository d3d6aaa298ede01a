/*
 * Turns a game record into its text and back. Writing appends the tagged fields, one deck line, a
 * line for each move and a closing end to a string. Reading splits the text into lines, goes
 * through the header and then the body with one shared line index, and builds the record as it
 * goes; the first thing out of place throws TGameRecordError, so a half-read record is never
 * returned. The lines, words and tags in between are views into the caller's text, which must stay
 * alive and unchanged until the read returns. A new field or token has to be taught to both
 * directions.
 */
#include "GameRecordText.h"

#include "FixedDeckSource.h"

#include <charconv>
#include <vector>

namespace {

constexpr std::string_view kMagic = "[Record \"talvei game\"]";
// The reader accepts exactly this many moves and refuses the next; the writer does not count them.
constexpr std::size_t kMaxMoves = 1000;

const char* ResultWord(TRecordResult result)
{
    switch (result) {
    case TRecordResult::Won:
        return "won";
    case TRecordResult::Lost:
        return "lost";
    case TRecordResult::Drawn:
        return "drawn";
    }
    // Reached only by a value outside the enumeration; it keeps every path returning a word.
    return "drawn";
}

// The value goes in unescaped, so it must hold no quote or line break: ParseTag refuses a quote
// inside a value, and a break would split the tag over two lines.
void AppendTag(std::string& out, std::string_view name, std::string_view value)
{
    out += '[';
    out += name;
    out += " \"";
    out += value;
    out += "\"]\n";
}

// Takes the line as a person counts it, from 1, so callers with an index into the lines pass index
// + 1.
[[noreturn]] void Fail(std::size_t line, const std::string& message)
{
    throw TGameRecordError("line " + std::to_string(line) + ": " + message);
}

std::string Quoted(std::string_view text)
{
    // Echoed input is cut short and kept to printable ASCII, so that the message stays one line.
    std::string out = "'";
    for (const char c : text.substr(0, 40))
        out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > 40)
        out += "...";
    return out + "'";
}

// The whole word must be digits: "12x" fails because the parse stops before its end, and a number
// of 2^64 or more fails by from_chars's range error. Leading zeros are allowed. The value means
// something only when this returns true, since "12x" still leaves 12 in it.
bool ParseNumber(std::string_view word, std::uint64_t& value)
{
    if (word.empty() || word[0] < '0' || word[0] > '9')
        return false;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc() && ptr == word.data() + word.size();
}

// The range is checked on the full 64-bit number, before the narrowing, so a large number cannot
// wrap round into 1..36.
std::optional<TCardNo> ParseCard(std::string_view word)
{
    std::uint64_t value = 0;
    if (!ParseNumber(word, value) || value < 1 || value > 36)
        return std::nullopt;
    return TCardNo(value);
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        // Blanks at the end of a line leave i at start, so no empty word is ever stored; the
        // reader relies on this when it looks at a token's first character.
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A line without its comment (from ';' on) and its end's carriage return.
std::string_view Uncommented(std::string_view line)
{
    const std::size_t semicolon = line.find(';');
    return semicolon == std::string_view::npos ? line : line.substr(0, semicolon);
}

struct TTag
{
    std::string_view name;
    std::string_view value;
};

// [Name "value"], exactly so; the value holds no quote.
std::optional<TTag> ParseTag(std::string_view line)
{
    if (line.size() < 5 || line.front() != '[' || line.back() != ']')
        return std::nullopt;
    const std::string_view inside = line.substr(1, line.size() - 2);
    const std::size_t space = inside.find(' ');
    if (space == std::string_view::npos || space == 0)
        return std::nullopt;
    const std::string_view name = inside.substr(0, space);
    const std::string_view quoted = inside.substr(space + 1);
    // The length test refuses a lone quote, which would otherwise count as both the opening and
    // the closing one.
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return std::nullopt;
    const std::string_view value = quoted.substr(1, quoted.size() - 2);
    if (value.find('"') != std::string_view::npos)
        return std::nullopt;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return std::nullopt;
    return TTag { name, value };
}

// A final newline adds no empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three. One
// carriage return is dropped from each line's end, so files with CRLF ends read the same.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

// The card must be one of 1..36: its rank and suit index the tables unchecked.
std::string RecordCardName(TCardNo card)
{
    static constexpr const char* kRanks[]
        = { "six", "seven", "eight", "nine", "ten", "jack", "queen", "king", "ace" };
    static constexpr const char* kSuits[] = { "hearts", "diamonds", "clubs", "spades" };
    return std::string(kRanks[RankOf(card)]) + " of " + kSuits[SuitOf(card)];
}

// For the text to be read back, program and date must not be empty, and the deck must hold each
// card once; neither is checked here.
std::string WriteGameRecord(const TGameRecord& record)
{
    std::string out(kMagic);
    out += '\n';
    AppendTag(out, "Version", std::to_string(TGameRecord::kFormatVersion));
    AppendTag(out, "Program", record.program);
    AppendTag(out, "Date", record.date);
    AppendTag(out, "Rules", record.rules.Passing() ? "passing" : "classic");
    AppendTag(out, "Opponent", OpponentWord(record.opponent));
    if (record.seed)
        AppendTag(out, "Seed", std::to_string(*record.seed));
    if (record.result)
        AppendTag(out, "Result", ResultWord(*record.result));
    out += "\n; the deck from the card under it (the trump) to the top card\ndeck";
    for (const TCardNo card : record.deck)
        out += ' ' + std::to_string(int(card));
    out += "\n; P the player, C the computer; a card laid, pass, or >card passing the attack on\n";
    // A pass is complete at once and goes on to the next move. A card gets its name as a comment
    // for people, which the reader cuts off: passing the attack on with card 7 from the computer's
    // seat starts "C >7 ; ".
    for (const TSeatMove& m : record.moves) {
        out += m.seat == kPlayerSeat ? "P " : "C ";
        switch (m.move.kind) {
        case TMoveKind::Pass:
            out += "pass\n";
            continue;
        case TMoveKind::Lay:
            break;
        case TMoveKind::Transfer:
            out += '>';
            break;
        }
        out += std::to_string(int(m.move.card)) + " ; " + RecordCardName(m.move.card) + '\n';
    }
    out += "end\n";
    return out;
}

TGameRecord ReadGameRecord(std::string_view text)
{
    if (text.size() > kMaxGameRecordSize)
        throw TGameRecordError(
            "the game record is longer than " + std::to_string(kMaxGameRecordSize) + " bytes");
    // Nothing later would stop a NUL inside a program or date value.
    if (text.find('\0') != std::string_view::npos)
        throw TGameRecordError("not a game record: it holds a NUL byte");
    const std::vector<std::string_view> lines = Lines(text);
    if (lines.empty() || lines[0] != kMagic)
        throw TGameRecordError("not a game record: the first line must be " + std::string(kMagic));

    // The version first: a later version may say everything else differently.
    const std::optional<TTag> version = lines.size() > 1 ? ParseTag(lines[1]) : std::nullopt;
    if (!version || version->name != "Version")
        Fail(2, "the field Version must follow the first line");
    // Compared as text, so "01" is not version 1.
    if (version->value != std::to_string(TGameRecord::kFormatVersion))
        throw TGameRecordError("unsupported game record version " + Quoted(version->value)
            + " (this program reads version " + std::to_string(TGameRecord::kFormatVersion) + ")");

    TGameRecord record;
    std::size_t i = 2;
    // Runs parallel to kFields. The branches below go by the index (Rules is 2), and the first
    // four fields are the required ones, so the order of the names matters. Version is not among
    // them, so a second one is an unknown field.
    bool seen[6] = {};
    static constexpr std::string_view kFields[]
        = { "Program", "Date", "Rules", "Opponent", "Seed", "Result" };
    // The header ends at the first line that does not open with a bracket. Comments are not
    // stripped here: a semicolon inside a value is kept, and one after the closing bracket makes
    // the tag malformed.
    for (; i < lines.size() && !lines[i].empty() && lines[i].front() == '['; ++i) {
        const std::size_t at = i + 1;
        const std::optional<TTag> tag = ParseTag(lines[i]);
        if (!tag)
            Fail(at, "a field must be written [Name \"value\"], not " + Quoted(lines[i]));
        std::size_t field = 0;
        while (field < 6 && kFields[field] != tag->name)
            ++field;
        if (field == 6)
            Fail(at, "unknown field " + Quoted(tag->name));
        if (seen[field])
            Fail(at, "the field " + std::string(tag->name) + " is given twice");
        seen[field] = true;
        const std::string_view value = tag->value;
        const std::string bad = "bad " + std::string(tag->name) + " " + Quoted(value);
        // Free text: the date's form is not checked.
        if (field == 0 || field == 1) {
            if (value.empty())
                Fail(at, "the field " + std::string(tag->name) + " is empty");
            (field == 0 ? record.program : record.date) = std::string(value);
        } else if (field == 2) {
            if (value != "classic" && value != "passing")
                Fail(at, bad + " (classic, passing)");
            record.rules.set = value == "passing" ? TRuleSet::Passing : TRuleSet::Classic;
        } else if (field == 3) {
            const std::optional<TOpponent> opponent = OpponentFromWord(value);
            if (!opponent)
                Fail(at, bad + " (classic, strong, master)");
            record.opponent = *opponent;
        } else if (field == 4) {
            std::uint64_t seed = 0;
            if (!ParseNumber(value, seed))
                Fail(at, bad + " (a whole number below 2^64)");
            record.seed = seed;
        } else {
            if (value == "won")
                record.result = TRecordResult::Won;
            else if (value == "lost")
                record.result = TRecordResult::Lost;
            else if (value == "drawn")
                record.result = TRecordResult::Drawn;
            else
                Fail(at, bad + " (won, lost, drawn)");
        }
    }
    // Seed and Result, the last two, may be absent.
    for (std::size_t field = 0; field < 4; ++field)
        if (!seen[field])
            throw TGameRecordError("missing field " + std::string(kFields[field]));

    // The body: the deck, the moves, and the end.
    bool haveDeck = false;
    bool ended = false;
    for (; i < lines.size(); ++i) {
        const std::size_t at = i + 1;
        const std::vector<std::string_view> words = Words(Uncommented(lines[i]));
        if (words.empty())
            continue;
        if (ended)
            Fail(at, "unexpected " + Quoted(words[0]) + " after the end of the record");
        if (!haveDeck) {
            if (words[0] != "deck")
                Fail(at, "the deck must come first, not " + Quoted(words[0]));
            // The word "deck" itself and 36 cards, all on one line.
            if (words.size() != 37)
                Fail(at, "the deck must list 36 cards, not " + std::to_string(words.size() - 1));
            for (std::size_t c = 0; c < 36; ++c) {
                const std::optional<TCardNo> card = ParseCard(words[c + 1]);
                if (!card)
                    Fail(at, "bad card " + Quoted(words[c + 1]) + " in the deck (cards are 1..36)");
                record.deck[c] = *card;
            }
            // ParseCard judges each card alone, so a card listed twice shows only here.
            if (!TFixedDeckSource::IsPermutation(record.deck))
                Fail(at, "the deck must hold every card 1..36 exactly once");
            haveDeck = true;
            continue;
        }
        if (words[0] == "end") {
            if (words.size() > 1)
                Fail(at, "unexpected " + Quoted(words[1]) + " after end");
            ended = true;
            // Reading goes on after the end so that stray words are reported; blank and comment
            // lines may still follow.
            continue;
        }
        TSeatMove move;
        if (words[0] == "P")
            move.seat = kPlayerSeat;
        else if (words[0] == "C")
            move.seat = kComputerSeat;
        else
            Fail(at, "unknown token " + Quoted(words[0]) + " (P or C, a move, or end)");
        if (words.size() < 2)
            Fail(at, "the move is missing after " + Quoted(words[0]));
        const std::string_view token = words[1];
        if (token == "pass") {
            move.move = TMove::Pass();
        } else {
            // For ">12" the card is 12 and the move a transfer; a bare ">" leaves an empty word,
            // which ParseCard refuses. Only the form is checked, not whether the rules allow the
            // move: a transfer is read under the classic rules too.
            const bool transfer = token.front() == '>';
            const std::optional<TCardNo> card = ParseCard(transfer ? token.substr(1) : token);
            if (!card)
                Fail(at, "unknown move " + Quoted(token) + " (a card 1..36, pass, or >card)");
            move.move = transfer ? TMove::Transfer(*card) : TMove::Lay(*card);
        }
        if (words.size() > 2)
            Fail(at, "unexpected " + Quoted(words[2]) + " after the move");
        if (record.moves.size() == kMaxMoves)
            Fail(at, "more than " + std::to_string(kMaxMoves) + " moves");
        record.moves.push_back(move);
    }
    // Any word before the deck has already failed above, so this means the body held nothing but
    // blanks and comments.
    if (!haveDeck)
        throw TGameRecordError("the record has no deck: it is cut short");
    if (!ended)
        throw TGameRecordError("the record has no end line: it is cut short");
    return record;
}
