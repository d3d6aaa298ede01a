#pragma once

#include "Seat.h"

#include <stdexcept>
#include <vector>

// Gives back decisions made before (moves by their codes, TMove::Code), in order, whatever it is
// shown. Asked once more than it has
// answers, it throws: the game has left the path the decisions were made on.
class TReplayingSeat final : public ISeat
{
public:
    explicit TReplayingSeat(std::vector<TCardNo> decisions)
        : m_decisions(std::move(decisions))
    { }

    TCardNo Decide(const TSeatView&) override
    {
        if (m_next == m_decisions.size())
            throw std::logic_error("the game asked for a decision that was never made");
        return m_decisions[m_next++];
    }

    TMove DecideMove(const TSeatView& view) override { return TMove::Of(Decide(view)); }

    // Whether every decision was asked for.
    bool Done() const { return m_next == m_decisions.size(); }

private:
    std::vector<TCardNo> m_decisions;
    std::size_t m_next = 0;
};
