#include "PlayState.h"
#include "EndgameSolver.h"
#include "Game.h"
#include "Mt64Random.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <random>
#include <stdexcept>

namespace {

// A move drawn uniformly from the moves (the cards to lay, those that pass the attack on, and the
// pass), as its code.
TCardNo RandomMove(const TLegalMoves& moves, std::mt19937_64& rng)
{
    const int cards = moves.lay.count();
    const int transfers = moves.transfer.count();
    const int pick = int(rng() % std::uint64_t(cards + transfers + (moves.pass ? 1 : 0)));
    if (pick < cards)
        return *std::next(moves.lay.begin(), pick);
    if (pick < cards + transfers)
        return TMove::Transfer(*std::next(moves.transfer.begin(), pick - cards)).Code();
    return 0;
}

// What a search plays on, checked against the game: a position rebuilt from the first view is
// stepped with the same random moves the game plays, and at every decision the game asks, it
// must be asking the same side the same thing, with the same cards in the same places, and a
// position rebuilt from that view (its phase, attacker and allowance) must be the same; with
// either rule set. A decision without a card to lay or to pass the attack on with is a pass the
// search's step takes by itself, so it is not compared.
class TLockstep : public ISeat
{
public:
    TLockstep(TGame& game, std::mt19937_64& rng)
        : m_game(game)
        , m_rng(rng)
    { }

    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        if (OnlyPass(view))
            return TMove::Pass();
        Compare(view, m_game.State().Hands);
        const TCardNo code = RandomMove(view.Moves(), m_rng);
        Model.Step(code);
        return TMove::Of(code);
    }

    // The player's turn: compares, then plays a random move in the game and the copy.
    void PlayerMoves()
    {
        const TSeatView view = m_game.PlayerView();
        if (OnlyPass(view)) {
            m_game.PressActionButton();
            return;
        }
        Compare(view, m_game.State().Hands);
        const TCardNo code = RandomMove(view.Moves(), m_rng);
        Model.Step(code);
        const TMove move = TMove::Of(code);
        if (move.kind == TMoveKind::Pass)
            m_game.PressActionButton();
        else if (move.kind == TMoveKind::Transfer)
            ASSERT_TRUE(m_game.TransferCard(move.card));
        else
            ASSERT_TRUE(m_game.PlayCard(move.card));
    }

    TPlayState Model;
    bool Started = false;

private:
    // The step takes a decision whose only move is a pass by itself.
    static bool OnlyPass(const TSeatView& view)
    {
        return view.Legal().empty() && view.Transfers().empty();
    }

    void Compare(const TSeatView& view, const TPerSeat<TCardSet>& hands)
    {
        const TPlayState fresh = TPlayState::FromView(view, hands, m_game.State().Deck);
        if (!Started) {
            Model = fresh;
            Started = true;
        }
        ++Compared;
        ASSERT_EQ(Model.ToMove(), view.Seat());
        ASSERT_EQ(Model.Decision(), view.Decision());
        ASSERT_EQ(Model.Legal(), view.Legal());
        ASSERT_EQ(Model.Transfers(), view.Transfers());
        ASSERT_EQ(Model.CanPass(), view.CanPass());
        Transfers += !view.Transfers().empty();
        // Both hands, the table, the deck count, the phase and its limit.
        ASSERT_TRUE(TEndgameSolver::Key(Model) == TEndgameSolver::Key(fresh));
    }

    TGame& m_game;
    std::mt19937_64& m_rng;

public:
    long Compared = 0;
    // Decisions compared at which the attack could be passed on.
    long Transfers = 0;
};

struct TLockstepRun
{
    const char* name;
    TRuleSet rules;
    int games;
    std::uint64_t moveSeed;
    std::uint64_t dealSeed;
    // Decisions compared at which a pass of the attack could be chosen, at the least.
    long minTransfers;
};

void PrintTo(const TLockstepRun& run, std::ostream* out)
{
    *out << run.name;
}

constexpr TLockstepRun kLockstepRuns[] = {
    { "Classic", TRuleSet::Classic, 3000, 99, 4242, 0 },
    { "Passing", TRuleSet::Passing, 3000, 99, 4242, 1000 },
};

class PlayState : public testing::TestWithParam<TLockstepRun>
{ };

TEST_P(PlayState, FollowsTheGameThroughRandomGames)
{
    const TLockstepRun& run = GetParam();
    std::mt19937_64 rng(run.moveSeed);
    TMt64Random deals(run.dealSeed);
    TNullObserver none;
    long compared = 0;
    long transfers = 0;
    for (int g = 0; g < run.games; ++g) {
        SCOPED_TRACE(g);
        TGame game(deals, none);
        game.SetRules({ run.rules });
        TLockstep lockstep(game, rng);
        game.SetComputer(lockstep);
        game.NewGame();
        while (game.Stage() != TStage::Idle) {
            lockstep.PlayerMoves();
            if (testing::Test::HasFatalFailure())
                return;
        }
        ASSERT_TRUE(lockstep.Model.IsOver());
        const int result = game.State().Wins - game.State().Losses;
        ASSERT_EQ(lockstep.Model.Result().ValueFor(kPlayerSeat), result);
        compared += lockstep.Compared;
        transfers += lockstep.Transfers;
    }
    EXPECT_GT(compared, run.games * 20);
    EXPECT_GE(transfers, run.minTransfers);
    EXPECT_EQ(transfers > 0, run.rules == TRuleSet::Passing) << transfers;
    RecordProperty("compared", std::to_string(compared));
    RecordProperty("transfers", std::to_string(transfers));
}

INSTANTIATE_TEST_SUITE_P(BothRuleSets, PlayState, testing::ValuesIn(kLockstepRuns),
    [](const testing::TestParamInfo<TLockstepRun>& run) { return std::string(run.param.name); });

} // namespace
