// How the ceiling seat plays: the searching computers' method with the true deal as its only
// sample. Each move is tried on the real position, every card in its real place: once the deck is
// short (as short as the master's solved samples) solved exactly when the exact search fits in its
// budget of positions, else played out with the play-outs' rule of thumb. A won position is played
// by a winning move; where several moves keep the value, the first in order of cost is played, as
// the search breaks ties. It is a ceiling, not a perfect player: while the deck is long its values
// are the rule of thumb's, which errs for both sides.
#include "CeilingSeat.h"

#include "PlayoutPolicy.h"

namespace {
constexpr long kMoveNodes = 200000;
constexpr int kSolveDeckAtMost = 5;
} // namespace

TCeilingSeat::TCeilingSeat()
    : m_solver(20)
{ }

TCardNo TCeilingSeat::Decide(const TSeatView& view)
{
    return Choose(view, { view.Legal(), view.CanPass(), {} });
}

TMove TCeilingSeat::DecideMove(const TSeatView& view)
{
    return TMove::Of(Choose(view, view.Moves()));
}

TCardNo TCeilingSeat::Choose(const TSeatView& view, const TLegalMoves& legal)
{
    TCardNo moves[40];
    const int n = TEndgameSolver::OrderMoves(legal, view.Trumps(), moves);
    if (n <= 1 || !m_game)
        return n == 1 ? moves[0] : 0;
    const TPlayState truth = m_game->Position();
    m_solver.NewDeckOrder();
    int bestScore = -1;
    TCardNo choice = moves[0];
    for (int i = 0; i < n; ++i) {
        TPlayState next = truth;
        next.Step(moves[i]);
        std::optional<int> value;
        if (truth.DeckCount() <= kSolveDeckAtMost)
            value = m_solver.Solve(next, kMoveNodes);
        if (!value)
            value = TPlayoutPolicy::PlayOut(next).ValueFor(TEndgameSolver::kValuedSeat);
        const int score = 1 + (view.Seat() == TEndgameSolver::kValuedSeat ? *value : -*value);
        if (score > bestScore) {
            bestScore = score;
            choice = moves[i];
        }
    }
    return choice;
}
