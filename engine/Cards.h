#pragma once

#include "CardSet.h"

#include <cassert>
#include <cstdint>

// Card numbers run 1..36, four to a rank: rank index (n - 1) / 4 gives 0 six .. 8 ace, and suit
// index n % 4 gives 0 hearts, 1 diamonds, 2 clubs, 3 spades. Within one suit a higher number is a
// higher card; across a rank the numbers run diamonds, clubs, spades, hearts.

constexpr int kCardCount = 36;

enum TSuit : int { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

constexpr int RankOf(int card)
{
    return (card - 1) / 4;
}
constexpr int SuitOf(int card)
{
    return card % 4;
}

// The four cards of the card's rank, the card itself included.
constexpr TCardSet SameRank(int card)
{
    return TCardSet::fromMask(std::uint64_t(0xF) << (4 * RankOf(card)));
}

// Every card of a rank that has a member in the set: SameRank of each member, joined.
constexpr TCardSet SameRanks(TCardSet cards)
{
    // A rank is one nibble of the mask (cards 4r + 1 .. 4r + 4 at bits 4r .. 4r + 3): fold each
    // nibble onto its lowest bit, then fill the nibbles that have it.
    const std::uint64_t m = cards.mask();
    const std::uint64_t ranks = (m | m >> 1 | m >> 2 | m >> 3) & 0x111111111ULL;
    return TCardSet::fromMask(ranks * 0xF);
}

// The nine cards of one suit.
constexpr TCardSet SuitCards(int suit)
{
    // Suit s holds the cards s, s + 4, ... (hearts, suit 0, is 4, 8, ..., 36).
    constexpr std::uint64_t kHearts = 0x888888888ULL;
    return TCardSet::fromMask(kHearts >> ((4 - suit) % 4));
}

namespace CardsDetail {
// Every card that beats the attacking card with the given trumps: a higher card of the same suit,
// or a trump over a non-trump; a trump falls only to a higher trump.
constexpr TCardSet Beaters(int attacker, TCardSet TrumpCards)
{
    const TCardSet higher = TCardSet::above(attacker);
    if (TrumpCards.contains(attacker))
        return TrumpCards & higher;
    return (SuitCards(SuitOf(attacker)) & higher) | TrumpCards;
}

// The same for each trump suit and each card 0..36, worked out once: a defender's every move asks
// it, and the searches' play-outs most of all.
struct TBeatTable
{
    std::uint64_t beaters[4][37];
};
constexpr TBeatTable MakeBeatTable()
{
    TBeatTable table {};
    for (int suit = 0; suit < 4; ++suit)
        for (int card = 0; card <= 36; ++card)
            table.beaters[suit][card] = Beaters(card, SuitCards(suit)).mask();
    return table;
}
inline constexpr TBeatTable kBeatTable = MakeBeatTable();
} // namespace CardsDetail

// Every card that beats the attacking card when the trumps are the given suit's nine cards: a
// higher card of the same suit, or a trump over a non-trump; a trump falls only to a higher
// trump. The attacking card is one on the table (0 for none).
constexpr TCardSet CardsThatBeat(int attacker, TCardSet TrumpCards)
{
    assert(attacker >= 0 && attacker <= 36);
    const int suit = SuitOf(TrumpCards.lowest());
    assert(TrumpCards == SuitCards(suit) && "the trumps are a whole suit");
    return TCardSet::fromCardBits(CardsDetail::kBeatTable.beaters[suit][attacker]);
}

// Whether the defending card beats the attacking card: the same rule, asked of one card.
constexpr bool Beats(int defender, int attacker, TCardSet TrumpCards)
{
    return CardsThatBeat(attacker, TrumpCards).contains(defender);
}
