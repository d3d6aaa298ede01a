#pragma once

#include "SeatView.h"

// Whoever decides the moves of one seat at the table: the classic computer, a stronger one, or a
// player for tournaments and hints. It decides from what its seat may know and nothing else.
class ISeat
{
public:
    virtual ~ISeat() = default;
    // The card to lay, one of view.Legal(), or 0 to pass when view.CanPass(). Asked only when
    // there is something to decide. The game refuses any other answer as a fault of the seat.
    virtual TCardNo Decide(const TSeatView& view) = 0;
    // The move to make, one of view.Moves(): what Decide says, unless the seat knows how to pass
    // the attack on (with passing), which only a seat that overrides this does. The game asks
    // this.
    virtual TMove DecideMove(const TSeatView& view) { return TMove::Of(Decide(view)); }
};
