// How the stronger computers play.
//
// A seat sees its own hand, the table, the discards, the trumps with the face-up card, the
// counts, and the cards the other side took from the table (or drew as the face-up trump) and
// still holds. Every other card is unseen: it lies in the other hand or in the deck, and nothing
// the seat knows tells which. So the seat decides by sampling (determinized Monte Carlo):
//
// 1. It draws a sample of the hidden cards: the other hand gets its known cards and enough
//    unseen ones to make its count, the deck gets the rest in a random order below the face-up
//    trump. Every arrangement consistent with the view is equally likely.
// 2. In that sample it tries each of its moves (every legal card, and passing when it may) and
//    plays the game out to its end with a quick rule of thumb for both sides (PlayoutPolicy.cpp).
//    Late in the game, with few cards left in the deck, the sampled game is small enough to be
//    solved exactly instead (EndgameSolver.cpp), which no rule of thumb matches; fewer samples
//    are drawn then, since an exact value is worth many play-outs. The exact search has a budget
//    of positions for one move of one sample and for the whole decision; a move past either is
//    played out as before.
// 3. Over many samples, the move with the best total (a win 2, a draw 1, a loss 0) is played;
//    every move is scored on the same samples, so chance weighs the same on each of them.
//
// Once the deck is empty the other hand is exactly the unseen cards, and the game is one of
// perfect information: the seat solves it exactly, with a transposition table. A won position is
// played by a winning move. In a drawn or lost one every move that keeps the value is equally
// good against perfect play, so the seat picks among them by playing them out with the rule of
// thumb, which is where a fallible opponent errs. When the exact search runs out of its budget of
// positions, all moves are played out the same way.
//
// Sampling treats every sample as if both sides could see all of its cards, so it cannot value
// hiding or learning information, and a move that is best in each sample on its own may be no
// single move's best over all of them: the known weaknesses of the method. The exact endgame has
// neither, since there nothing is hidden.
//
// What limits the strength while the deck lasts is the rule of thumb of the play-outs, not the
// number of samples: a better rule (PlayoutPolicy.cpp) won clearly more games, while three times
// the samples with the same rule won no more. The strengths differ only in their budgets, counted
// in samples and positions rather than in time, so that a seeded game replays exactly on any
// machine; the larger one buys exact values of the sampled deals from more cards in the deck on.
#include "SearchSeat.h"

#include "PlayoutPolicy.h"

#include <algorithm>

TSearchBudget TSearchBudget::Strong()
{
    TSearchBudget b;
    b.samples = 1000;
    b.endgameNodes = 100000;
    b.solveDeckAtMost = 2;
    b.solvedSamples = 60;
    b.sampleNodes = 2000;
    b.decisionNodes = 100000;
    return b;
}

// A decision visits at most 1,200,000 positions in all, the endgame's as the samples' (300 of
// 4,000 each): about half a second of one core, so that no decision of the master takes a second.
TSearchBudget TSearchBudget::Master()
{
    TSearchBudget b;
    b.samples = 5000;
    b.endgameNodes = 1200000;
    b.solveDeckAtMost = 5;
    b.solvedSamples = 300;
    b.sampleNodes = 4000;
    b.decisionNodes = 1200000;
    return b;
}

TSearchSeat::TSearchSeat(const TSearchBudget& budget, TMt64Random& random)
    : m_budget(budget)
    , m_random(random)
    , m_solver(budget.tableBits)
{ }

TPlayState TSearchSeat::Sample(const TSeatView& view, TMt64Random& random)
{
    std::array<TCardNo, 36> pool;
    int n = 0;
    for (TCardNo card : view.Unseen())
        pool[std::size_t(n++)] = card;
    const TSeatNo otherSeat = NextSeat(view.Seat(), view.Rules().Seats());
    const int inHand = view.Count(otherSeat) - view.Known(otherSeat).count();
    // A partial shuffle: the first inHand go to the other hand, the rest to the deck.
    for (int i = 0; i < n - 1; ++i) {
        const int j = i + int(random.Below(std::uint32_t(n - i)));
        std::swap(pool[std::size_t(i)], pool[std::size_t(j)]);
    }
    TCardSet other = view.Known(otherSeat);
    for (int i = 0; i < inHand; ++i)
        other.add(pool[std::size_t(i)]);
    std::array<TCardNo, 37> deck {};
    if (view.DeckCount() > 0) {
        deck[1] = view.TrumpCard();
        for (int i = inHand; i < n; ++i)
            deck[std::size_t(2 + i - inHand)] = pool[std::size_t(i)];
    }
    TPerSeat<TCardSet> hands;
    hands[otherSeat] = other;
    return TPlayState::FromView(view, hands, deck);
}

int TSearchSeat::Score(int value, TSeatNo seat) const
{
    return 1 + (seat == TEndgameSolver::kValuedSeat ? value : -value);
}

TCardNo TSearchSeat::Decide(const TSeatView& view)
{
    return Choose(view, { view.Legal(), view.CanPass(), {} });
}

TMove TSearchSeat::DecideMove(const TSeatView& view)
{
    return TMove::Of(Choose(view, view.Moves()));
}

TCardNo TSearchSeat::Choose(const TSeatView& view, const TLegalMoves& legal)
{
    TCardNo moves[40];
    const int n = TEndgameSolver::OrderMoves(legal, view.Trumps(), moves);
    if (n <= 1)
        return n == 1 ? moves[0] : 0;
    if (view.DeckCount() == 0)
        return DecideEndgame(view, moves, n);
    return DecideBySamples(view, moves, n);
}

TCardNo TSearchSeat::DecideEndgame(const TSeatView& view, const TCardNo* moves, int n)
{
    // With the deck empty the other seat holds every card this one cannot place.
    const TSeatNo otherSeat = NextSeat(view.Seat(), view.Rules().Seats());
    TPerSeat<TCardSet> hands;
    hands[otherSeat] = view.Unseen() | view.Known(otherSeat);
    const TPlayState exact = TPlayState::FromView(view, hands, {});
    const std::optional<TEndgameSolver::TBest> best
        = m_solver.BestMoves(exact, m_budget.endgameNodes);
    TCardNo candidates[40] {};
    int m = 0;
    // The solver knows every move of the position; a seat asked to choose among fewer (without
    // passing the attack on) keeps to those.
    if (best)
        for (TCardNo move : best->moves)
            if (std::find(moves, moves + n, move) != moves + n)
                candidates[m++] = move;
    if (m > 0) {
        if (Score(best->value, view.Seat()) == 2 || m == 1)
            return candidates[0];
    } else {
        std::copy(moves, moves + n, candidates);
        m = n;
    }
    // The rule of thumb plays a known position one way only: one play-out per move tells.
    int bestScore = -1;
    TCardNo choice = candidates[0];
    for (int i = 0; i < m; ++i) {
        TPlayState next = exact;
        next.Step(candidates[i]);
        const int score = 1 + TPlayoutPolicy::PlayOut(next).ValueFor(view.Seat());
        if (score > bestScore) {
            bestScore = score;
            choice = candidates[i];
        }
    }
    return choice;
}

TCardNo TSearchSeat::DecideBySamples(const TSeatView& view, const TCardNo* moves, int n)
{
    std::array<long, 40> totals {};
    const bool solve = view.DeckCount() <= m_budget.solveDeckAtMost;
    long nodesLeft = solve ? m_budget.decisionNodes : 0;
    const int samples = solve ? m_budget.solvedSamples : m_budget.samples;
    for (int s = 0; s < samples; ++s) {
        const TPlayState sample = Sample(view, m_random);
        m_solver.NewDeckOrder();
        for (int i = 0; i < n; ++i) {
            TPlayState next = sample;
            next.Step(moves[i]);
            std::optional<int> value;
            if (nodesLeft > 0) {
                value = m_solver.Solve(next, std::min(nodesLeft, m_budget.sampleNodes));
                nodesLeft -= m_solver.Nodes();
            }
            if (!value)
                value = TPlayoutPolicy::PlayOut(next).ValueFor(TEndgameSolver::kValuedSeat);
            totals[std::size_t(i)] += Score(*value, view.Seat());
        }
    }
    // The first of the best: moves are in order of cost, so a tie keeps the cheaper card.
    return moves[std::max_element(totals.begin(), totals.begin() + n) - totals.begin()];
}
