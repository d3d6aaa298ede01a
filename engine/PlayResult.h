#pragma once

#include "SeatNo.h"

// The end of a game: the seat left holding cards loses. When the last hands empty in the same
// bout nobody is left with cards, and the game is drawn.
struct TPlayResult
{
    bool drawn = true;
    TSeatNo loser {};

    static constexpr TPlayResult Draw() { return {}; }
    static constexpr TPlayResult LostBy(TSeatNo seat) { return { false, seat }; }
    // What the game is worth to `seat` at a table of two: 1 won, 0 drawn, -1 lost.
    constexpr int ValueFor(TSeatNo seat) const { return drawn ? 0 : loser == seat ? -1 : 1; }
    bool operator==(const TPlayResult&) const = default;
};
