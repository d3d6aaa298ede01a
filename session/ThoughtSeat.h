#pragma once

#include "ClassicComputer.h"

#include <vector>

// Gives the game the moves a computer thought out beforehand (by their codes, TMove::Code), in
// order. A move the rules refuse is not given, and neither is any after it: from there on, and
// for any decision asked beyond the moves thought out, the classic computer answers in its place,
// so that a seat that failed never stops the game.
class TThoughtSeat final : public ISeat
{
public:
    explicit TThoughtSeat(std::vector<TCardNo> moves)
        : m_moves(std::move(moves))
    { }

    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        if (m_next < m_moves.size()) {
            const TMove move = TMove::Of(m_moves[m_next++]);
            if (view.Moves().contains(move))
                return move;
            m_refused = true;
            m_next = m_moves.size();
        }
        m_stoodIn = true;
        return m_classic.DecideMove(view);
    }

    // A move thought out was refused.
    bool Refused() const { return m_refused; }
    // The classic computer answered some decision.
    bool StoodIn() const { return m_stoodIn; }
    // Every move thought out was asked for.
    bool Done() const { return m_next == m_moves.size(); }

private:
    std::vector<TCardNo> m_moves;
    std::size_t m_next = 0;
    bool m_refused = false;
    bool m_stoodIn = false;
    TClassicComputer m_classic;
};
