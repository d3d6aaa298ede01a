#include "PlayState.h"
#include "EndgameSolver.h"
#include "Game.h"
#include "Mt64Random.h"

#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <stdexcept>

namespace {

// A move drawn uniformly from the legal cards and the pass.
TCardNo RandomMove(TCardSet legal, bool canPass, std::mt19937_64& rng)
{
    const int cards = legal.count();
    const int pick = int(rng() % std::uint64_t(cards + (canPass ? 1 : 0)));
    return pick < cards ? *std::next(legal.begin(), pick) : TCardNo(0);
}

// What a search plays on, checked against the game: a position rebuilt from the first view is
// stepped with the same random moves the game plays, and at every decision the game asks, it
// must be asking the same side the same thing, with the same cards in the same places, and a
// position rebuilt from that view (its phase, attacker and allowance) must be the same. A
// decision without a card to lay is a pass the search's step takes by itself, so it is not
// compared.
class TLockstep : public ISeat
{
public:
    TLockstep(TGame& game, std::mt19937_64& rng)
        : m_game(game)
        , m_rng(rng)
    { }

    TCardNo Decide(const TSeatView& view) override
    {
        if (view.Legal().empty())
            return 0;
        Compare(view, m_game.State().Hands);
        const TCardNo card = RandomMove(view.Legal(), view.CanPass(), m_rng);
        Model.Step(card);
        return card;
    }

    // The player's turn: compares, then plays a random move in the game and the copy.
    void PlayerMoves()
    {
        const TSeatView view = m_game.PlayerView();
        if (view.Legal().empty()) {
            m_game.PressActionButton();
            return;
        }
        Compare(view, m_game.State().Hands);
        const TCardNo card = RandomMove(view.Legal(), view.CanPass(), m_rng);
        Model.Step(card);
        if (card == 0)
            m_game.PressActionButton();
        else
            ASSERT_TRUE(m_game.PlayCard(card));
    }

    TPlayState Model;
    bool Started = false;

private:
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
        ASSERT_EQ(Model.CanPass(), view.CanPass());
        // Both hands, the table, the deck count, the phase and its limit.
        ASSERT_TRUE(TEndgameSolver::Key(Model) == TEndgameSolver::Key(fresh));
    }

    TGame& m_game;
    std::mt19937_64& m_rng;

public:
    long Compared = 0;
};

TEST(PlayState, FollowsTheGameThroughRandomGames)
{
    std::mt19937_64 rng(99);
    TMt64Random deals(4242);
    TNullObserver none;
    long compared = 0;
    for (int g = 0; g < 3000; ++g) {
        SCOPED_TRACE(g);
        TGame game(deals, none);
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
    }
    EXPECT_GT(compared, 3000 * 20);
}

} // namespace
