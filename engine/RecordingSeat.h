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

    const std::vector<TCardNo>& Decisions() const { return m_decisions; }

private:
    ISeat& m_seat;
    std::vector<TCardNo> m_decisions;
};
