#pragma once

#include "EndgameSolver.h"
#include "Game.h"
#include "Seat.h"

// A seat for the tournament only: it sees both hands and the order of the deck (the game it plays
// in, through Watch), which no fair seat can. It shows how far a fair computer could at best get
// on the same deals: it is never offered in the window or the driver, and is built only into the
// tournament (CeilingSeat.cpp tells the method).
class TCeilingSeat final : public ISeat
{
public:
    TCeilingSeat();

    // The game whose decisions it is asked for next; not owned.
    void Watch(const TGame& game) { m_game = &game; }

    TCardNo Decide(const TSeatView& view) override;
    TMove DecideMove(const TSeatView& view) override;

private:
    TCardNo Choose(const TSeatView& view, const TLegalMoves& legal);

    const TGame* m_game = nullptr;
    TEndgameSolver m_solver;
};
