#pragma once

#include "Seat.h"

#include <vector>

// Passes each decision on to another seat and keeps what it chose, in order.
class TRecordingSeat final : public ISeat
{
public:
    explicit TRecordingSeat(ISeat& seat)
        : m_seat(seat)
    { }

    TCardNo Decide(const TSeatView& view) override
    {
        const TCardNo card = m_seat.Decide(view);
        m_decisions.push_back(card);
        return card;
    }

    TMove DecideMove(const TSeatView& view) override
    {
        const TMove move = m_seat.DecideMove(view);
        m_decisions.push_back(move.Code());
        return move;
    }

    // Each decision's card, or its move's code where DecideMove was asked (TMove::Code).
    const std::vector<TCardNo>& Decisions() const { return m_decisions; }

private:
    ISeat& m_seat;
    std::vector<TCardNo> m_decisions;
};
