#pragma once

#include "Game.h"

#include <initializer_list>

// A position for a test: the hands, the table in the order laid and the deck from position 1
// (the trump card) upwards. Every card not named lies in the discards. With an empty deck the
// trump suit still comes from Deck[1], which keeps a card of that suit as after the last draw.
struct TPosition
{
    std::initializer_list<int> player;
    std::initializer_list<int> computer;
    std::initializer_list<int> table = {};
    std::initializer_list<int> deck = {};
    int trumpSuit = Hearts;
    int attacksLeft = 0;
};

inline TGameState MakeState(const TPosition& p)
{
    TGameState s;
    TCardSet placed;
    for (int c : p.player) {
        s.Hands[kPlayerSeat].add(c);
        ++s.Counts[kPlayerSeat];
        placed.add(c);
    }
    for (int c : p.computer) {
        s.Hands[kComputerSeat].add(c);
        ++s.Counts[kComputerSeat];
        placed.add(c);
    }
    for (int c : p.table) {
        s.TableCards[++s.TableCount] = TCardNo(c);
        placed.add(c);
    }
    for (int c : p.deck) {
        s.Deck[++s.DeckCount] = TCardNo(c);
        placed.add(c);
    }
    if (s.DeckCount == 0)
        s.Deck[1] = SuitCards(p.trumpSuit).lowest();
    s.TrumpCards = SuitCards(SuitOf(s.Deck[1]));
    s.Discards = ~placed;
    s.AttacksLeft = std::uint8_t(p.attacksLeft);
    return s;
}
