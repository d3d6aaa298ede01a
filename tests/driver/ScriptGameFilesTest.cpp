// The driver's `save` and `load`, on real files in a folder of the test's own.
#include "GameRecordText.h"
#include "ScriptSession.h"
#include "StrictJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Cuts an answer from its state to the end, so that commands reporting different events can be
// compared by the position they leave. Without a state the test is marked failed and the whole
// answer comes back, since substr would throw on npos.
std::string StatePart(const std::string& answer)
{
    const std::size_t at = answer.find("\"state\":");
    EXPECT_NE(at, std::string::npos) << answer;
    return at == std::string::npos ? answer : answer.substr(at);
}

class ScriptGameFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X's in place, so it needs a writable string, and the folder's
        // real name is known only after the call.
        std::string pattern = (fs::temp_directory_path() / "script-games-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }
    void WriteText(const std::string& name, const std::string& text) const
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before a command loads it.
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    std::string ReadText(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return { std::istreambuf_iterator<char>(in), {} };
    }

    // Plays the lowest legal card, or presses the button, `moves` times; the state answer after
    // each command, by the count of moves the game then holds.
    static std::vector<std::pair<std::size_t, std::string>> Play(
        TScriptSession& session, int commands)
    {
        std::vector<std::pair<std::size_t, std::string>> states;
        // A game that ends early stops the loop, so fewer entries than commands may come back.
        for (int i = 0; i < commands && session.Game().Stage() != TStage::Idle; ++i) {
            const TCardSet legal = session.Game().LegalCards();
            session.Execute(
                legal.empty() ? std::string("press") : "play " + std::to_string(legal.lowest()));
            // Asking for the state plays nothing, so the count and the text belong to the same
            // moment whichever argument is evaluated first.
            states.emplace_back(
                session.Game().Log().moves.size(), StatePart(session.Execute("state")));
        }
        return states;
    }

    fs::path m_folder;
};

TEST_F(ScriptGameFiles, ALoadedGameStandsWhereTheSavedOneStood)
{
    for (const char* rules : { "classic", "passing" }) {
        SCOPED_TRACE(rules);
        // The rules are chosen before `new` because they take effect only at the next deal. The
        // loading sessions get another seed, 1 instead of 9, so an equal state has to come from
        // the file.
        TScriptSession played(9);
        played.Execute(std::string("rules ") + rules);
        played.Execute("new 9");
        const auto states = Play(played, 12);
        // Also guards states.back() below, which needs at least one entry.
        ASSERT_GE(states.size(), 4u);
        const std::string saved = played.Execute("save " + Path("game.txt"));
        EXPECT_EQ(saved, played.Execute("state")) << "save answers with the state";
        EXPECT_TRUE(IsStrictJson(saved));

        TScriptSession loaded(1);
        // Without a count, `load` goes to the end of the record, hence the comparison with the
        // last state.
        EXPECT_EQ(StatePart(loaded.Execute("load " + Path("game.txt"))), states.back().second);
        // Each command's end again, by its count of moves. A fresh session each time: the
        // player's count of attacks left is shown as the last game left it until he attacks.
        for (const auto& [moves, state] : states) {
            TScriptSession fresh(1);
            const std::string answer
                = fresh.Execute("load " + Path("game.txt") + " " + std::to_string(moves));
            EXPECT_EQ(StatePart(answer), state) << "after " << moves << " moves";
            // Position 1 is right after the opening brace: the moves replayed by a load are not
            // reported as events.
            EXPECT_EQ(answer.find("\"events\":[]"), 1u) << answer;
        }
        // A saved loaded game is the same game.
        loaded.Execute("load " + Path("game.txt"));
        loaded.Execute("save " + Path("again.txt"));
        // The parsed records are compared, not the bytes of the two files.
        const TGameRecord first = ReadGameRecord(ReadText("game.txt"));
        const TGameRecord again = ReadGameRecord(ReadText("again.txt"));
        EXPECT_EQ(first.deck, again.deck);
        EXPECT_EQ(first.moves, again.moves);
        EXPECT_EQ(first.rules, again.rules);
    }
}

// One row of the table below: the name shown when it fails, the command line, and the text its
// error must contain.
struct TBadCommand
{
    const char* fault;
    std::string line;
    const char* error; // a part of the message
};

TEST_F(ScriptGameFiles, BadFilesAndArgumentsGetAnErrorAndChangeNothing)
{
    TScriptSession source(4);
    source.Execute("new 4");
    Play(source, 6);
    source.Execute("save " + Path("good.txt"));
    const std::string good = ReadText("good.txt");
    WriteText("foreign.txt", "PK\x03\x04 not a game at all\n");
    // Each edit works on a copy, so `good` stays intact for the next one. Here the three
    // characters of the first quoted 1 become a quoted 9.
    WriteText("future.txt", std::string(good).replace(good.find("\"1\""), 3, "\"9\""));
    WriteText("truncated.txt", good.substr(0, good.size() / 2));
    // The searched text is 6 characters long, so the offset lands on the first character of the
    // deck's first card.
    WriteText("damaged.txt", std::string(good).replace(good.find("\ndeck ") + 6, 1, "x"));
    // The padding alone is as long as the limit, so together with the record it exceeds it.
    WriteText("huge.txt", good + std::string(kMaxGameRecordSize, ';'));
    // The closing `end` is cut off and put back after the bad move, so the record is complete and
    // only the move is at fault.
    WriteText("refused.txt", good.substr(0, good.find("end\n")) + "P 99\nend\n");
    // The inner search starts one past the newline before `deck`, so it finds the newline that
    // ends the deck line; the text goes in right after it. The move is well formed, so reading
    // accepts it and only the replay can refuse it.
    WriteText("illegal.txt",
        std::string(good).insert(good.find("\n", good.find("\ndeck ") + 1) + 1,
            "; the computer leads before the player\nC pass\n"));
    fs::create_directory(m_folder / "folder");
    const std::vector<TBadCommand> cases = {
        { "no such file", "load " + Path("missing.txt"), "cannot open" },
        { "a folder", "load " + Path("folder"), "not a regular file" },
        { "foreign", "load " + Path("foreign.txt"), "not a game record" },
        { "future version", "load " + Path("future.txt"), "unsupported game record version" },
        { "truncated", "load " + Path("truncated.txt"), "cut short" },
        { "damaged deck", "load " + Path("damaged.txt"), "bad card 'x" },
        { "too long", "load " + Path("huge.txt"), "longer than" },
        { "unknown move", "load " + Path("refused.txt"), "unknown move '99'" },
        { "a move the rules refuse", "load " + Path("illegal.txt"), "the rules refuse it" },
        { "more moves than the game has", "load " + Path("good.txt") + " 500", "moves, not 500" },
        { "a count that is no number", "load " + Path("good.txt") + " two", "whole number" },
        { "load without a file", "load", "usage: load FILE [N]" },
        { "load with too much", "load a 1 2", "usage: load FILE [N]" },
        { "save without a file", "save", "usage: save FILE" },
        { "save into no folder", "save " + Path("none/game.txt"), "cannot write" },
        { "save over a folder", "save " + Path("folder"), "cannot write" },
    };
    // Another seed than the source's 4, and a game already under way: a load that wrongly took
    // effect would show in the state.
    TScriptSession session(2);
    EXPECT_EQ(
        session.Execute("save " + Path("early.txt")), "{\"error\":\"there is no game to save\"}");
    EXPECT_FALSE(fs::exists(m_folder / "early.txt"));
    session.Execute("new 2");
    Play(session, 3);
    const std::string before = session.Execute("state");
    for (const TBadCommand& c : cases) {
        SCOPED_TRACE(c.fault);
        const std::string answer = session.Execute(c.line);
        // rfind from position 0 can match only at the very start, so the answer has to be an error
        // from its first byte.
        EXPECT_EQ(answer.rfind("{\"error\":", 0), 0u) << answer;
        EXPECT_NE(answer.find(c.error), std::string::npos) << answer;
        EXPECT_TRUE(IsStrictJson(answer));
        // Compared after each row, so a command that changed the game is caught under its own
        // name.
        EXPECT_EQ(session.Execute("state"), before);
    }
    // The refused save must not have replaced the folder with a file.
    EXPECT_TRUE(fs::is_directory(m_folder / "folder"));

    // Turned off (the fuzzer), neither command touches a file.
    session.FilesAllowed = false;
    EXPECT_EQ(session.Execute("save " + Path("off.txt")),
        "{\"error\":\"save and load are turned off in this run\"}");
    EXPECT_FALSE(fs::exists(m_folder / "off.txt"));
    // This file was written by a successful save, so the refusal comes from the switch and not
    // from its contents.
    EXPECT_EQ(session.Execute("load " + Path("good.txt")),
        "{\"error\":\"save and load are turned off in this run\"}");
    EXPECT_EQ(session.Execute("state"), before);
}

} // namespace
