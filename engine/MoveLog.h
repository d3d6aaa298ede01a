#pragma once

#include "Cards.h"
#include "Chairs.h"
#include "Move.h"

#include <array>
#include <vector>

// A move and the seat that made it.
struct TSeatMove
{
    TSeatNo seat = kPlayerSeat;
    TMove move;

    bool operator==(const TSeatMove&) const = default;
};

// What it takes to play a game again: the deck as dealt (deck[i] at position i + 1, the first
// card under the deck, as TGameSession::NewGameWithDeck takes it) and every move of both sides
// since the deal, in order. The game keeps one and starts it anew at each deal; a game of a few
// dozen moves costs a few hundred bytes.
struct TMoveLog
{
    bool dealt = false;
    std::array<TCardNo, 36> deck {};
    std::vector<TSeatMove> moves;
};
