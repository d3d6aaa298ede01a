#include "ScriptSession.h"

#include "RandomStreams.h"
#include "ScriptGameFiles.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

// Raised inside the interpreter for a line that cannot be carried out; it never leaves Execute.
struct TBadLine
{
    std::string message;
};

std::vector<std::string_view> SplitWords(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::uint64_t ParseUnsigned(std::string_view word, std::uint64_t max, const char* what)
{
    std::uint64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // All digits but too many for 64 bits is a number, only out of range.
    const bool tooLarge = ec == std::errc::result_out_of_range;
    if (word.empty() || word[0] == '+' || ptr != end || (ec != std::errc() && !tooLarge))
        throw TBadLine { std::string(what) + " must be a whole number, not '" + std::string(word)
            + "'" };
    if (tooLarge || value > max)
        throw TBadLine { std::string(what) + " " + std::string(word) + " is out of range"
            + (max == 36 ? " (cards are 1..36)" : " (at most " + std::to_string(max) + ")") };
    return value;
}

TCardNo ParseCard(std::string_view word)
{
    const auto card = ParseUnsigned(word, 36, "card");
    if (card == 0)
        throw TBadLine { "card 0 is out of range (cards are 1..36)" };
    return TCardNo(card);
}

// How many bytes of a well-formed UTF-8 character start `text` (at least 1), or, when they are
// not one, how many to replace by one U+FFFD: the longest start of a character they do form
// (at least the first byte), as Unicode recommends, so that a good byte after a bad one is kept.
struct TUtf8Step
{
    std::size_t length;
    bool valid;
};

TUtf8Step NextUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return { 1, true };
    // The length the lead byte announces, and the range of the second byte, narrower after four
    // leads: that keeps out overlong forms, surrogates and code points above U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return { 1, false };
    }
    std::size_t i = 1;
    for (; i < length && i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < low || c > high)
            return { i, false };
        low = 0x80;
        high = 0xBF;
    }
    return { i, i == length };
}

// A JSON string of `text`. The input lines are echoed in error messages, so the text need not
// be UTF-8: what is not becomes U+FFFD, and the answer stays one valid line of JSON.
void AppendJsonString(std::string& out, std::string_view text)
{
    out += '"';
    while (!text.empty()) {
        const TUtf8Step step = NextUtf8(text);
        const auto c = static_cast<unsigned char>(text[0]);
        if (!step.valid) {
            out += "\xEF\xBF\xBD"; // U+FFFD, the replacement character
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += text[0];
        } else if (c < 0x20) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += text.substr(0, step.length);
        }
        text.remove_prefix(step.length);
    }
    out += '"';
}

std::string ErrorJson(std::string_view message)
{
    std::string out = "{\"error\":";
    AppendJsonString(out, message);
    return out + '}';
}

template <typename Range> void AppendList(std::string& out, const Range& cards)
{
    out += '[';
    bool first = true;
    for (const auto c : cards) {
        if (!first)
            out += ',';
        first = false;
        out += std::to_string(int(c));
    }
    out += ']';
}

void AppendField(std::string& out, const char* name, long value)
{
    out += ",\"";
    out += name;
    out += "\":";
    out += std::to_string(value);
}

void AppendSet(std::string& out, const char* name, TCardSet set)
{
    out += ",\"";
    out += name;
    out += "\":";
    AppendList(out, set);
}

const char* RulesWord(TRules rules)
{
    return rules.Passing() ? "passing" : "classic";
}

std::string StateJson(const TGame& game, TOpponent opponent)
{
    const TGameState& s = game.State();
    std::string out = "{\"stage\":" + std::to_string(int(game.Stage())) + ",\"deck\":";
    AppendList(out, std::vector<int>(s.Deck.begin() + 1, s.Deck.begin() + 1 + s.DeckCount));
    AppendField(out, "deckCount", s.DeckCount);
    out += ",\"table\":";
    AppendList(
        out, std::vector<int>(s.TableCards.begin() + 1, s.TableCards.begin() + 1 + s.TableCount));
    AppendField(out, "tableCount", s.TableCount);
    AppendSet(out, "player", s.Hands[kPlayerSeat]);
    AppendField(out, "playerCount", s.Counts[kPlayerSeat]);
    AppendSet(out, "computer", s.Hands[kComputerSeat]);
    AppendField(out, "computerCount", s.Counts[kComputerSeat]);
    AppendSet(out, "trumps", s.TrumpCards);
    AppendSet(out, "discards", s.Discards);
    AppendField(out, "attacksLeft", s.AttacksLeft);
    AppendField(out, "wins", s.Wins);
    AppendField(out, "losses", s.Losses);
    out += ",\"opponent\":\"";
    out += OpponentWord(opponent);
    out += '"';
    // "legal" are the cards `play` lays; with passing, "passes" are those `pass` lays, and the
    // rules of this game and of the next deal are told. A classic session's state is as it always
    // was.
    const TSeatView view = game.PlayerView();
    AppendSet(out, "legal", view.Legal());
    if (game.Rules().Passing() || game.NextRules().Passing()) {
        AppendSet(out, "passes", view.Transfers());
        out += ",\"rules\":\"";
        out += RulesWord(game.Rules());
        out += "\",\"nextRules\":\"";
        out += RulesWord(game.NextRules());
        out += '"';
    }
    out += '}';
    return out;
}

void ExpectArgs(const std::vector<std::string_view>& args, std::size_t count, const char* usage)
{
    if (args.size() != count)
        throw TBadLine { std::string("usage: ") + usage };
}

bool ParseOnOff(const std::vector<std::string_view>& args, const char* usage)
{
    ExpectArgs(args, 1, usage);
    if (args[0] == "on")
        return true;
    if (args[0] == "off")
        return false;
    throw TBadLine { std::string("usage: ") + usage };
}

} // namespace

TScriptSession::TScriptSession(std::uint64_t seed, const TOpponentBudgets& budgets)
    : m_session(seed, m_observer, budgets)
{ }

std::string TScriptSession::Execute(std::string_view line)
{
    if (line.size() > kMaxLineLength)
        return LineTooLong();
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty() || words[0].front() == '#')
        return {};
    m_observer.Events.clear();
    try {
        return Run(words[0], std::vector<std::string_view>(words.begin() + 1, words.end()));
    } catch (const TBadLine& bad) {
        // Nothing has changed: every check comes before the game is touched.
        return ErrorJson(bad.message);
    }
}

std::string TScriptSession::LineTooLong()
{
    // Not echoed: the line could be megabytes long.
    return ErrorJson(
        "the line is longer than " + std::to_string(kMaxLineLength) + " bytes and was ignored");
}

std::string TScriptSession::Run(std::string_view word, const std::vector<std::string_view>& args)
{
    if (word == "deal") {
        if (args.size() != 36)
            throw TBadLine { "usage: deal D1 ... D36 (36 cards, " + std::to_string(args.size())
                + " given)" };
        std::array<TCardNo, 36> order {};
        for (std::size_t i = 0; i < 36; ++i)
            order[i] = ParseCard(args[i]);
        if (!TFixedDeckSource::IsPermutation(order))
            throw TBadLine { "the deck must hold every card 1..36 exactly once" };
        m_session.NewGameWithDeck(order);
        return Respond(std::nullopt);
    }
    if (word == "new") {
        ExpectArgs(args, 1, "new SEED");
        const std::uint64_t seed = ParseUnsigned(args[0], UINT64_MAX, "the seed");
        m_session.Reseed(seed);
        m_session.NewGame();
        return Respond(std::nullopt);
    }
    if (word == "play") {
        ExpectArgs(args, 1, "play N");
        // `play` only ever lays the card as the phase asks; passing the attack on is `pass N`.
        const TCardNo card = ParseCard(args[0]);
        const bool accepted
            = m_session.Game().PlayerView().Legal().contains(card) && m_session.PlayCard(card);
        return Respond(accepted);
    }
    if (word == "pass") {
        ExpectArgs(args, 1, "pass N");
        const bool accepted = m_session.TransferCard(ParseCard(args[0]));
        return Respond(accepted);
    }
    if (word == "rules") {
        ExpectArgs(args, 1, "rules classic|passing");
        if (args[0] == "classic")
            m_session.SetRules({ TRuleSet::Classic });
        else if (args[0] == "passing")
            m_session.SetRules({ TRuleSet::Passing });
        else
            throw TBadLine { "unknown rules '" + std::string(args[0]) + "' (classic, passing)" };
        return Respond(std::nullopt);
    }
    if (word == "press") {
        ExpectArgs(args, 0, "press");
        m_session.PressActionButton();
        return Respond(std::nullopt);
    }
    if (word == "sound") {
        m_session.SetSound(ParseOnOff(args, "sound on|off"));
        return Respond(std::nullopt);
    }
    if (word == "animation") {
        m_session.SetAnimation(ParseOnOff(args, "animation on|off"));
        return Respond(std::nullopt);
    }
    if (word == "opponent") {
        ExpectArgs(args, 1, "opponent classic|strong|master");
        const std::optional<TOpponent> opponent = OpponentFromWord(args[0]);
        if (!opponent)
            throw TBadLine { "unknown opponent '" + std::string(args[0])
                + "' (classic, strong, master)" };
        m_session.ChooseOpponent(*opponent);
        return Respond(std::nullopt);
    }
    if (word == "hint") {
        ExpectArgs(args, 0, "hint");
        // What the player would be told: a card to lay, or 0 for the action button; with
        // passing, a card to pass the attack on with is marked so.
        const TMove move = m_session.Hint().move;
        std::string lead = "\"hint\":" + std::to_string(int(move.card)) + ',';
        if (move.kind == TMoveKind::Transfer)
            lead += "\"hintPass\":true,";
        return Respond(std::nullopt, lead);
    }
    if ((word == "save" || word == "load") && !FilesAllowed)
        throw TBadLine { "save and load are turned off in this run" };
    if (word == "save") {
        ExpectArgs(args, 1, "save FILE");
        if (const auto fault = SaveGameFile(m_session, std::string(args[0])))
            throw TBadLine { *fault };
        return Respond(std::nullopt);
    }
    if (word == "load") {
        if (args.empty() || args.size() > 2)
            throw TBadLine { "usage: load FILE [N]" };
        std::optional<std::size_t> moves;
        if (args.size() == 2)
            moves = std::size_t(ParseUnsigned(args[1], 100000, "the number of moves"));
        if (const auto fault = LoadGameFile(m_session, std::string(args[0]), moves))
            throw TBadLine { *fault };
        // The replay's events are not this command's news: the answer is the position.
        m_observer.Events.clear();
        return Respond(std::nullopt);
    }
    if (word == "state") {
        ExpectArgs(args, 0, "state");
        return Respond(std::nullopt);
    }
    throw TBadLine { "unknown command '" + std::string(word)
        + "' (deal, new, play, pass, press, rules, sound, animation, opponent, hint, state)" };
}

std::string TScriptSession::Respond(const std::optional<bool>& accepted)
{
    return Respond(accepted, {});
}

std::string TScriptSession::Respond(const std::optional<bool>& accepted, std::string_view lead)
{
    std::string out = "{";
    out += lead;
    if (accepted)
        out += *accepted ? "\"accepted\":true," : "\"accepted\":false,";
    out += "\"events\":[";
    for (std::size_t i = 0; i < m_observer.Events.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendJsonString(out, m_observer.Events[i]);
    }
    out += "],\"state\":" + StateJson(m_session.Game(), m_session.Opponent()) + '}';
    return out;
}
