#include "EndgameSolver.h"
#include "Game.h"
#include "Mt64Random.h"
#include "PlayState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The value by plain minimax over every move, with no table and no pruning.
int BruteForce(const TPlayState& s)
{
    if (s.IsOver())
        return int(s.Result());
    const bool player = s.ToMove() == TSide::Player;
    int best = player ? -2 : 2;
    std::vector<TCardNo> moves(s.Legal().begin(), s.Legal().end());
    if (s.CanPass())
        moves.push_back(0);
    for (TCardNo move : moves) {
        TPlayState next = s;
        next.Step(move);
        const int v = BruteForce(next);
        best = player ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

// A small position with the deck used up: a few cards in each hand, the rest discarded, and
// either the player to lead or the computer's lead on the table for him to answer.
TPlayState TinyPosition(std::mt19937_64& rng, int playerCards, int computerCards, bool computerLed)
{
    std::vector<TCardNo> cards;
    for (int c = 1; c <= 36; ++c)
        cards.push_back(TCardNo(c));
    std::shuffle(cards.begin(), cards.end(), rng);
    TGameState s;
    s.Deck[1] = cards[35]; // the face-up trump, drawn long ago
    s.TrumpCards = SuitCards(SuitOf(cards[35]));
    std::size_t next = 0;
    for (int i = 0; i < playerCards; ++i)
        s.PlayerHand.add(cards[next++]);
    for (int i = 0; i < computerCards; ++i)
        s.ComputerHand.add(cards[next++]);
    s.PlayerCount = std::uint8_t(playerCards);
    s.ComputerCount = std::uint8_t(computerCards);
    if (computerLed) {
        s.TableCards[1] = cards[next++];
        s.TableCount = 1;
    }
    for (; next < 36; ++next)
        s.Discards.add(cards[next]);
    s.AttacksLeft = std::uint8_t(computerCards);
    TMt64Random random(1);
    TNullObserver none;
    TGame game(random, none);
    game.SetPosition(s, computerLed ? TStage::PlayerDefends : TStage::PlayerAttacks);
    EXPECT_TRUE(game.isConsistent());
    return TPlayState::FromView(game.PlayerView(), s.ComputerHand, s.Deck);
}

// The exact search against plain minimax on hundreds of small endgames: the same value, and the
// moves it calls best are exactly those that keep the value.
TEST(EndgameSolver, AgreesWithBruteForceOnSmallEndgames)
{
    std::mt19937_64 rng(7);
    TEndgameSolver solver(12); // a small table, so that entries are overwritten often
    int outcomes[3] = {};
    for (int i = 0; i < 600; ++i) {
        SCOPED_TRACE(i);
        const TPlayState s = TinyPosition(rng, 1 + int(rng() % 3), 1 + int(rng() % 4), i % 2 == 1);
        const int expected = BruteForce(s);
        ++outcomes[expected + 1];
        const auto value = solver.Solve(s, 10'000'000);
        ASSERT_TRUE(value.has_value());
        ASSERT_EQ(*value, expected);
        const auto best = solver.BestMoves(s, 10'000'000);
        ASSERT_TRUE(best.has_value());
        ASSERT_EQ(best->value, expected);
        TCardNo moves[40];
        const int n = TEndgameSolver::OrderMoves(s, moves);
        for (int m = 0; m < n; ++m) {
            TPlayState next = s;
            next.Step(moves[m]);
            const bool listed
                = std::find(best->moves.begin(), best->moves.end(), moves[m]) != best->moves.end();
            EXPECT_EQ(listed, BruteForce(next) == expected) << "move " << int(moves[m]);
        }
    }
    // The positions cover every outcome.
    EXPECT_GT(outcomes[0], 20);
    EXPECT_GT(outcomes[1], 0);
    EXPECT_GT(outcomes[2], 20);
}

// Out of budget, the search says so rather than guessing.
TEST(EndgameSolver, SaysWhenTheBudgetRunsOut)
{
    std::mt19937_64 rng(3);
    TEndgameSolver solver(12);
    const TPlayState s = TinyPosition(rng, 8, 8, false);
    EXPECT_FALSE(solver.Solve(s, 5).has_value());
    EXPECT_FALSE(solver.BestMoves(s, 5).has_value());
}

// With passing the cards can go round between the hands (a pass, a take, a pass back, a take) and
// a line of play need not end. From this position, met in a game in the window, such a line used
// to run the search off its thread's stack; it must give an answer or give up, as with a spent
// budget, and the computer plays on.
TEST(EndgameSolver, EndsOnLinesThatGoRound)
{
    TPlayState s;
    TGameState cards;
    cards.PlayerHand = TCardSet::fromMask(55834578320ULL);
    cards.ComputerHand = TCardSet::fromMask(8590479880ULL);
    cards.PlayerCount = 8;
    cards.ComputerCount = 6;
    cards.TrumpCards = TCardSet::fromMask(9162596898ULL);
    cards.Discards = TCardSet::fromMask(4294418535ULL);
    cards.Deck[1] = cards.TrumpCards.lowest();
    s.Arrange(cards, {}, TSide::Computer, TPhase::Lead, 8, TRules { TRuleSet::Passing });
    TEndgameSolver solver(16);
    const std::optional<TEndgameSolver::TBest> best = solver.BestMoves(s, 2'000'000);
    if (best) {
        EXPECT_FALSE(best->moves.empty());
    }
}

} // namespace
