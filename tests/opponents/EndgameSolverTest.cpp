#include "EndgameSolver.h"
#include "Game.h"
#include "Mt64Random.h"
#include "PlayState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// The value by plain minimax over every move, with no table and no pruning. With passing a line
// may come back to a position already on it: that scores a draw, as the rules of the search say.
int BruteForce(const TPlayState& s, std::vector<TEndgameSolver::TKey>& path)
{
    if (s.IsOver())
        return s.Result().ValueFor(TEndgameSolver::kValuedSeat);
    const TEndgameSolver::TKey key = TEndgameSolver::Key(s);
    if (std::find(path.begin(), path.end(), key) != path.end())
        return 0;
    path.push_back(key);
    const bool player = s.ToMove() == TEndgameSolver::kValuedSeat;
    int best = player ? -2 : 2;
    const TLegalMoves legal = s.Moves();
    std::vector<TMove> moves;
    for (TCardNo card : legal.lay)
        moves.push_back(TMove::Lay(card));
    for (TCardNo card : legal.transfer)
        moves.push_back(TMove::Transfer(card));
    if (legal.pass)
        moves.push_back(TMove::Pass());
    for (TMove move : moves) {
        TPlayState next = s;
        next.Play(move);
        const int v = BruteForce(next, path);
        best = player ? std::max(best, v) : std::min(best, v);
    }
    path.pop_back();
    return best;
}

int BruteForce(const TPlayState& s)
{
    std::vector<TEndgameSolver::TKey> path;
    return BruteForce(s, path);
}

// A small position: a few cards in each hand and `deckCards` in the deck (the face-up trump the
// last of them; with none it was drawn long ago), the rest discarded, and either the player to
// lead or the computer's lead on the table for him to answer.
TPlayState TinyPosition(std::mt19937_64& rng, int playerCards, int computerCards, bool computerLed,
    int deckCards = 0, TRules rules = {})
{
    std::vector<TCardNo> cards;
    for (int c = 1; c <= 36; ++c)
        cards.push_back(TCardNo(c));
    std::shuffle(cards.begin(), cards.end(), rng);
    TGameState s;
    s.Deck[1] = cards[35];
    s.TrumpCards = SuitCards(SuitOf(cards[35]));
    s.DeckCount = std::uint8_t(deckCards);
    std::size_t next = 0;
    for (int i = 2; i <= deckCards; ++i)
        s.Deck[std::size_t(i)] = cards[next++];
    for (int i = 0; i < playerCards; ++i)
        s.Hands[kPlayerSeat].add(cards[next++]);
    for (int i = 0; i < computerCards; ++i)
        s.Hands[kComputerSeat].add(cards[next++]);
    s.Counts[kPlayerSeat] = std::uint8_t(playerCards);
    s.Counts[kComputerSeat] = std::uint8_t(computerCards);
    if (computerLed) {
        s.TableCards[1] = cards[next++];
        s.TableCount = 1;
    }
    for (; next < 35; ++next)
        s.Discards.add(cards[next]);
    if (deckCards == 0)
        s.Discards.add(cards[35]);
    s.AttacksLeft = std::uint8_t(computerCards);
    TMt64Random random(1);
    TNullObserver none;
    TGame game(random, none);
    game.SetRules(rules);
    game.SetPosition(s, computerLed ? TStage::PlayerDefends : TStage::PlayerAttacks);
    EXPECT_TRUE(game.isConsistent());
    return TPlayState::FromView(game.PlayerView(), s.Hands, s.Deck);
}

// The exact search against plain minimax on hundreds of small positions: the same value, and the
// moves it calls best are exactly those that keep the value. With the deck used up, with a few
// cards still in it (known, as in a sampled deal), and with passing.
struct TSolverCase
{
    const char* name;
    int deckCards;
    TRuleSet rules;
    // The most cards in each hand, and how many positions: plain minimax grows fast with either.
    int playerCards;
    int computerCards;
    int positions;
};

class EndgameSolverAgrees : public ::testing::TestWithParam<TSolverCase>
{ };

TEST_P(EndgameSolverAgrees, WithBruteForce)
{
    const TSolverCase c = GetParam();
    std::mt19937_64 rng(7);
    TEndgameSolver solver(12); // a small table, so that entries are overwritten often
    int outcomes[3] = {};
    int transfers = 0; // positions that open with a chance to pass the attack on
    for (int i = 0; i < c.positions; ++i) {
        SCOPED_TRACE(i);
        const TPlayState s = TinyPosition(rng, 1 + int(rng() % unsigned(c.playerCards)),
            1 + int(rng() % unsigned(c.computerCards)), i % 2 == 1, c.deckCards,
            TRules { c.rules });
        const int expected = BruteForce(s);
        ++outcomes[expected + 1];
        transfers += s.Moves().transfer.empty() ? 0 : 1;
        solver.NewDeckOrder();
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
    EXPECT_GT(outcomes[0], c.positions / 30);
    EXPECT_GT(outcomes[1], 0);
    EXPECT_GT(outcomes[2], c.positions / 30);
    if (c.rules == TRuleSet::Passing) {
        EXPECT_GT(transfers, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, EndgameSolverAgrees,
    ::testing::Values(TSolverCase { "DeckUsedUp", 0, TRuleSet::Classic, 3, 4, 600 },
        TSolverCase { "CardsInTheDeck", 2, TRuleSet::Classic, 2, 2, 200 },
        TSolverCase { "Passing", 0, TRuleSet::Passing, 3, 3, 300 },
        TSolverCase { "PassingWithCardsInTheDeck", 2, TRuleSet::Passing, 2, 2, 150 }),
    [](const ::testing::TestParamInfo<TSolverCase>& param) {
        return std::string(param.param.name);
    });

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
    cards.Hands[kPlayerSeat] = TCardSet::fromMask(55834578320ULL);
    cards.Hands[kComputerSeat] = TCardSet::fromMask(8590479880ULL);
    cards.Counts[kPlayerSeat] = 8;
    cards.Counts[kComputerSeat] = 6;
    cards.TrumpCards = TCardSet::fromMask(9162596898ULL);
    cards.Discards = TCardSet::fromMask(4294418535ULL);
    cards.Deck[1] = cards.TrumpCards.lowest();
    s.Arrange(cards, {}, kComputerSeat, TPhase::Lead, 8, TRules { TRuleSet::Passing });
    TEndgameSolver solver(16);
    const std::optional<TEndgameSolver::TBest> best = solver.BestMoves(s, 2'000'000);
    if (best) {
        EXPECT_FALSE(best->moves.empty());
    }
}

} // namespace
