#pragma once

#include "CardSet.h"
#include "SeatNo.h"

#include <array>
#include <cstdint>

// Where the game stands. The arrays are used from index 1, as the rules count positions: Deck[1]
// is the face-up trump under the deck, Deck[DeckCount] the top card; TableCards[1..TableCount]
// are the cards in the order laid. Index 0 of each array is never used.
//
// Every card is in exactly one place: the deck (1..DeckCount), a hand, the table
// (1..TableCount), or the discards. The counts are kept beside the sets; every move changes both
// in the same step. Hands and counts are indexed by seat number.
struct TGameState
{
    std::array<TCardNo, 37> Deck {};
    std::array<TCardNo, 37> TableCards {};
    TPerSeat<TCardSet> Hands;
    TCardSet TrumpCards;
    TCardSet Discards;
    TPerSeat<std::uint8_t> Counts;
    std::uint8_t DeckCount = 0;
    std::uint8_t TableCount = 0;
    // What the window shows beside the cards, kept here for it by the game and never read by the
    // rules: the player's count of cards he may still lay in his attack, and the run's score.
    std::uint8_t AttacksLeft = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;

    bool operator==(const TGameState&) const = default;
};

// The stage of play, mirrored by the window in its action button.
enum class TStage : int {
    Idle = 0, // no game running
    PlayerAttacks = 1, // the player lays cards, the computer beats them
    PlayerDefends = 2, // the computer attacks, the player beats or takes
    ComputerTakes = 3, // the computer will take the table; the player may still add cards
};
