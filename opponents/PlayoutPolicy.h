#pragma once

#include "PlayState.h"

// A quick rule of thumb for both sides, used to play sampled games to their end: cheap cards
// first, pairs led, trumps kept back while the deck lasts (PlayoutPolicy.cpp tells the rules).
class TPlayoutPolicy
{
public:
    // The move, by its code (TMove::Code).
    static TCardNo Choose(const TPlayState& state);
    // Plays the game out from the state: the seat left holding cards, or a draw.
    static TPlayResult PlayOut(TPlayState state);
    // What a card is worth keeping: its rank, trumps above every other suit.
    static int Cost(TCardNo card, TCardSet trumps)
    {
        return RankOf(card) + (trumps.contains(card) ? 9 : 0);
    }
    // The cheapest card of a set, the lower number on a tie; 0 for an empty set.
    static TCardNo Cheapest(TCardSet cards, TCardSet trumps);
};
