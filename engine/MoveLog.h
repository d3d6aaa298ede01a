#pragma once

#include "Cards.h"
#include "Move.h"
#include "Side.h"

#include <array>
#include <vector>

// A move and the side that made it.
struct TSidedMove
{
    TSide side = TSide::Player;
    TMove move;

    bool operator==(const TSidedMove&) const = default;
};

// What it takes to play a game again: the deck as dealt (deck[i] at position i + 1, the first
// card under the deck, as TGameSession::NewGameWithDeck takes it) and every move of both sides
// since the deal, in order. The game keeps one and starts it anew at each deal; a game of a few
// dozen moves costs a few hundred bytes.
struct TMoveLog
{
    bool dealt = false;
    std::array<TCardNo, 36> deck {};
    std::vector<TSidedMove> moves;
};
