// A game record read back stands on the very position of the game after each of its moves,
// hidden cards included; a record the rules refuse loads nothing.
#include "GameRecordText.h"
#include "GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <random>

namespace {

TOpponentBudgets SmallBudgets()
{
    TOpponentBudgets small;
    for (TSearchBudget* budget : { &small.strong, &small.master }) {
        budget->samples = 3;
        budget->solvedSamples = 2;
        budget->endgameNodes = 2000;
        budget->sampleNodes = 500;
        budget->decisionNodes = 2000;
        budget->tableBits = 12;
    }
    return small;
}

// Where the player is to move, or the game is over: what a position after so many moves holds.
struct TPlayerPoint
{
    TGameState state;
    TCardSet legal;
    TStage stage;
};

// Plays a whole game for the player at random (every card he may lay, pass on, or the button),
// noting the position at each point where he is to decide, by the count of moves made.
std::map<std::size_t, TPlayerPoint> PlayRandomGame(TGameSession& session, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::map<std::size_t, TPlayerPoint> points;
    const TGame& game = session.Game();
    session.NewGame();
    for (int guard = 0; guard < 500; ++guard) {
        points[game.Log().moves.size()] = { game.State(), game.LegalCards(), game.Stage() };
        if (game.Position().IsOver())
            break;
        const TSeatView view = game.PlayerView();
        std::vector<TMove> moves;
        for (const TCardNo card : view.Legal())
            moves.push_back(TMove::Lay(card));
        for (const TCardNo card : game.TransferCards())
            moves.push_back(TMove::Transfer(card));
        if (view.CanPass() && game.ActionButtonVisible())
            moves.push_back(TMove::Pass());
        if (moves.empty())
            ADD_FAILURE() << "the player has nothing to do in a game that runs";
        if (moves.empty())
            break;
        const TMove move = moves[random() % moves.size()];
        if (move.kind == TMoveKind::Lay)
            session.PlayCard(move.card);
        else if (move.kind == TMoveKind::Transfer)
            session.TransferCard(move.card);
        else
            session.PressActionButton();
    }
    EXPECT_TRUE(game.Position().IsOver());
    return points;
}

struct TReplayCase
{
    TRuleSet rules;
    TOpponent opponent;
    std::uint64_t seed;
};

class GameRecordReplay : public testing::TestWithParam<TReplayCase>
{ };

TEST_P(GameRecordReplay, EveryMoveStandsOnTheGamesPosition)
{
    const TReplayCase& c = GetParam();
    TNullObserver quiet;
    TGameSession played(c.seed, quiet, SmallBudgets());
    played.SetRules({ c.rules });
    played.ChooseOpponent(c.opponent);
    const auto points = PlayRandomGame(played, c.seed * 7 + 1);
    std::optional<TGameRecord> kept = played.Record();
    ASSERT_TRUE(kept);
    ASSERT_TRUE(kept->result);
    // A whole game, with turns of both sides to stand between.
    EXPECT_GT(kept->moves.size(), 12u);
    EXPECT_GT(points.size(), 4u);
    kept->program = "test";
    kept->date = "2026-01-01T00:00:00Z";
    // Through the text, as a file would carry it.
    const TGameRecord record = ReadGameRecord(WriteGameRecord(*kept));
    ASSERT_EQ(record, *kept);
    EXPECT_EQ(record.opponent, c.opponent);
    EXPECT_EQ(record.rules.set, c.rules);

    for (std::size_t n = 0; n <= record.moves.size(); ++n) {
        SCOPED_TRACE("after " + std::to_string(n) + " moves");
        TGameSession loaded(c.seed + 1000, quiet, SmallBudgets());
        ASSERT_EQ(loaded.Load(record, n), std::nullopt);
        const auto& log = loaded.Game().Log().moves;
        ASSERT_GE(log.size(), n);
        EXPECT_TRUE(std::equal(log.begin(), log.begin() + std::ptrdiff_t(n), record.moves.begin()));
        EXPECT_EQ(loaded.Game().Log().deck, record.deck);
        EXPECT_EQ(loaded.Game().Rules().set, c.rules);
        EXPECT_EQ(loaded.Opponent(), c.opponent);
        const auto point = points.find(n);
        if (point == points.end()) {
            // The computer was to move: its opponent answered on, as after any command.
            EXPECT_GT(log.size(), n);
            continue;
        }
        EXPECT_EQ(log.size(), n);
        TGameState state = loaded.Game().State();
        // The score is the run's, not the game's.
        state.Wins = point->second.state.Wins;
        state.Losses = point->second.state.Losses;
        EXPECT_EQ(state, point->second.state);
        EXPECT_EQ(loaded.Game().LegalCards(), point->second.legal);
        EXPECT_EQ(loaded.Game().Stage(), point->second.stage);
    }
    // All the moves when no count is given.
    TGameSession whole(c.seed, quiet, SmallBudgets());
    ASSERT_EQ(whole.Load(record), std::nullopt);
    EXPECT_EQ(whole.Game().Log().moves, record.moves);
    EXPECT_EQ(whole.Record()->result, record.result);
}

INSTANTIATE_TEST_SUITE_P(RulesAndOpponents, GameRecordReplay,
    testing::Values(TReplayCase { TRuleSet::Classic, TOpponent::Classic, 11 },
        TReplayCase { TRuleSet::Classic, TOpponent::Strong, 12 },
        TReplayCase { TRuleSet::Classic, TOpponent::Master, 13 },
        TReplayCase { TRuleSet::Passing, TOpponent::Classic, 14 },
        TReplayCase { TRuleSet::Passing, TOpponent::Strong, 15 },
        TReplayCase { TRuleSet::Passing, TOpponent::Master, 16 }));

// A record of a real game, changed in one way the rules refuse, loads nothing: the session keeps
// its game as it stood.
TEST(GameRecordReplay, ARecordTheRulesRefuseChangesNothing)
{
    TNullObserver quiet;
    TGameSession played(21, quiet);
    PlayRandomGame(played, 5);
    const TGameRecord good = *played.Record();
    ASSERT_GT(good.moves.size(), 4u);
    const auto firstOf = [&](TSeatNo side) {
        std::size_t i = 0;
        while (good.moves[i].seat != side)
            ++i;
        return i;
    };
    struct TFault
    {
        const char* name;
        std::function<void(TGameRecord&)> change;
        std::optional<std::size_t> count;
    };
    const std::vector<TFault> faults = {
        // The computer's first six cards lie under the player's at the deal; neither side may
        // ever lay the other's.
        { "the player lays a card of the computer's",
            [&](TGameRecord& r) { r.moves[firstOf(kPlayerSeat)].move = TMove::Lay(r.deck[24]); },
            std::nullopt },
        { "the computer lays a card of the player's",
            [&](TGameRecord& r) { r.moves[firstOf(kComputerSeat)].move = TMove::Lay(r.deck[35]); },
            std::nullopt },
        { "the sides swapped",
            [](TGameRecord& r) { r.moves[0].seat = NextSeat(r.moves[0].seat, kChairs); },
            std::nullopt },
        { "a move after the end",
            [](TGameRecord& r) {
                r.moves.push_back({ kPlayerSeat, TMove::Pass() });
            },
            std::nullopt },
        { "passing the attack on in classic rules",
            [&](TGameRecord& r) {
                const std::size_t i = firstOf(kPlayerSeat);
                r.moves[i].move = TMove::Transfer(good.moves[i].move.card);
            },
            std::nullopt },
        { "more moves asked for than there are", [](TGameRecord&) {}, good.moves.size() + 1 },
    };
    TGameSession session(3, quiet);
    session.NewGame();
    session.PlayCard(session.Game().LegalCards().lowest());
    const TGameState before = session.Game().State();
    const std::vector<TSeatMove> movesBefore = session.Game().Log().moves;
    for (const TFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TGameRecord bad = good;
        fault.change(bad);
        const std::optional<std::string> error = session.Load(bad, fault.count);
        ASSERT_TRUE(error);
        EXPECT_FALSE(error->empty());
        EXPECT_EQ(session.Game().State(), before);
        EXPECT_EQ(session.Game().Log().moves, movesBefore);
    }
}

} // namespace
