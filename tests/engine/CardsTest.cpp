#include "Cards.h"

#include <gtest/gtest.h>

namespace {

TEST(Cards, RankAndSuitOfNumbers)
{
    struct Case
    {
        int card, rank, suit;
    };
    constexpr Case cases[] = {
        { 1, 0, Diamonds },
        { 2, 0, Clubs },
        { 3, 0, Spades },
        { 4, 0, Hearts },
        { 21, 5, Diamonds },
        { 28, 6, Hearts },
        { 33, 8, Diamonds },
        { 36, 8, Hearts },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(RankOf(c.card), c.rank);
        EXPECT_EQ(SuitOf(c.card), c.suit);
    }
}

TEST(Cards, SameRankGivesTheFourCardsOfTheRank)
{
    struct Case
    {
        int card, first;
    };
    constexpr Case cases[] = { { 1, 1 }, { 4, 1 }, { 17, 17 }, { 20, 17 }, { 36, 33 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        const TCardSet rank = SameRank(c.card);
        EXPECT_EQ(rank.count(), 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(rank.contains(c.first + k));
    }
}

TEST(Cards, SuitCardsHoldsTheNineCardsOfTheSuit)
{
    for (int suit = 0; suit < 4; ++suit) {
        SCOPED_TRACE(suit);
        const TCardSet cards = SuitCards(suit);
        EXPECT_EQ(cards.count(), 9);
        for (TCardNo c : cards)
            EXPECT_EQ(SuitOf(c), suit);
    }
}

TEST(Cards, BeatsWithClubsAsTrumps)
{
    const TCardSet clubs = SuitCards(Clubs);
    struct Case
    {
        int defender, attacker;
        bool beats;
    };
    constexpr Case cases[] = {
        { 5, 1, true }, // seven of diamonds over six of diamonds
        { 1, 5, false }, // lower card of the same suit
        { 4, 1, false }, // other suit, neither a trump
        { 2, 33, true }, // six of clubs, a trump, over the ace of diamonds
        { 33, 2, false }, // an ace does not beat a trump
        { 6, 2, true }, // higher trump
        { 2, 6, false }, // lower trump
        { 36, 32, true }, // ace of hearts over king of hearts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.defender << " against " << c.attacker);
        EXPECT_EQ(Beats(c.defender, c.attacker, clubs), c.beats);
    }
}

TEST(Cards, NoCardBeatsItselfAndNoTwoCardsBeatEachOther)
{
    for (int suit = 0; suit < 4; ++suit)
        for (int a = 1; a <= 36; ++a) {
            EXPECT_FALSE(Beats(a, a, SuitCards(suit)));
            for (int b = 1; b <= 36; ++b)
                EXPECT_FALSE(Beats(a, b, SuitCards(suit)) && Beats(b, a, SuitCards(suit)));
        }
}

// The set of beating cards against the rule written out card by card, for every pair of cards
// and every trump suit (the trumps of a dealt game are always one whole suit).
TEST(Cards, CardsThatBeatHoldsExactlyTheBeatingCards)
{
    for (int suit = 0; suit < 4; ++suit) {
        const TCardSet trumps = SuitCards(suit);
        for (int a = 1; a <= 36; ++a) {
            const TCardSet beaters = CardsThatBeat(a, trumps);
            for (int d = 1; d <= 36; ++d) {
                const bool sameSuitHigher = SuitOf(d) == SuitOf(a) && d > a;
                const bool rule = trumps.contains(a) ? trumps.contains(d) && d > a
                                                     : sameSuitHigher || trumps.contains(d);
                ASSERT_EQ(beaters.contains(d), rule)
                    << d << " against " << a << ", trumps " << trumps.mask();
            }
        }
    }
}

// SameRanks of a set is SameRank of each member joined, for sets of every size.
TEST(Cards, SameRanksJoinsTheRanksOfTheMembers)
{
    EXPECT_EQ(SameRanks(TCardSet()), TCardSet());
    EXPECT_EQ(SameRanks(TCardSet::all()), TCardSet::all());
    std::uint64_t x = 0x9E3779B97F4A7C15ULL; // a fixed walk through many masks
    for (int round = 0; round < 5000; ++round) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const TCardSet cards = TCardSet::fromMask(x & (x >> (round % 5 * 7)));
        TCardSet joined;
        for (TCardNo c : cards)
            joined = joined | SameRank(c);
        ASSERT_EQ(SameRanks(cards), joined) << "mask " << cards.mask();
    }
}

TEST(CardSet, AboveHoldsTheHigherNumbers)
{
    EXPECT_EQ(TCardSet::above(0), TCardSet::all());
    EXPECT_EQ(TCardSet::above(36), TCardSet());
    EXPECT_EQ(TCardSet::above(34).lowest(), 35);
    EXPECT_EQ(TCardSet::above(34).count(), 2);
}

TEST(CardSet, NumbersOutsideTheDeckAreNeverMembers)
{
    TCardSet set = TCardSet::all();
    for (int outside : { -1, 0, 37, 40, 64 }) {
        SCOPED_TRACE(outside);
        EXPECT_FALSE(set.contains(outside));
        TCardSet empty;
        empty.add(outside);
        EXPECT_TRUE(empty.empty());
    }
    EXPECT_EQ(set.count(), 36);
}

TEST(CardSet, LowestAndAscendingWalk)
{
    EXPECT_EQ(TCardSet().lowest(), 0);
    TCardSet set;
    for (int c : { 36, 7, 19, 1 })
        set.add(c);
    EXPECT_EQ(set.lowest(), 1);
    std::vector<int> walked(set.begin(), set.end());
    EXPECT_EQ(walked, (std::vector<int> { 1, 7, 19, 36 }));
    set.remove(1);
    set.remove(1);
    EXPECT_EQ(set.lowest(), 7);
    EXPECT_EQ(set.count(), 3);
}

} // namespace
