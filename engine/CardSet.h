#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

// A card is named by a number 1..36; 0 means "no card" (see Cards.h).
using TCardNo = std::uint8_t;

// A set of cards held in one 64-bit word: bit n-1 holds card n. Numbers outside 1..36 are never
// members, so a test for them is simply false and adding one changes nothing. The set does not
// know how many members it has: the game keeps a count beside every set it moves cards in and out
// of, and only tests and checks ever call count().
class TCardSet
{
public:
    constexpr TCardSet() = default;

    static constexpr TCardSet fromMask(std::uint64_t mask) { return TCardSet(mask & kAllCards); }
    // The same for a mask known to hold only cards 1..36 (a set's own mask, a legal card's bit,
    // or those combined): the rules' hot path skips the trim.
    static constexpr TCardSet fromCardBits(std::uint64_t mask) { return TCardSet(mask); }
    static constexpr TCardSet all() { return TCardSet(kAllCards); }
    // The cards numbered above the given one (every card for 0): within one suit, the higher cards.
    static constexpr TCardSet above(int card) { return fromMask(~std::uint64_t(0) << card); }

    constexpr bool contains(int card) const
    {
        return card >= 1 && card <= 36 && (m_bits >> (card - 1)) & 1U;
    }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr int count() const { return std::popcount(m_bits); }
    constexpr std::uint64_t mask() const { return m_bits; }

    constexpr void add(int card)
    {
        if (card >= 1 && card <= 36)
            m_bits |= bitOf(card);
    }
    constexpr void remove(int card)
    {
        if (card >= 1 && card <= 36)
            m_bits &= ~bitOf(card);
    }

    // The lowest member, or 0 for an empty set: every choice the computer makes is "the first
    // card met walking the numbers upwards", which is exactly this.
    constexpr TCardNo lowest() const { return m_bits ? TCardNo(std::countr_zero(m_bits) + 1) : 0; }

    constexpr TCardSet operator&(TCardSet other) const { return TCardSet(m_bits & other.m_bits); }
    constexpr TCardSet operator|(TCardSet other) const { return TCardSet(m_bits | other.m_bits); }
    constexpr TCardSet operator~() const { return TCardSet(~m_bits & kAllCards); }
    constexpr bool operator==(const TCardSet&) const = default;

    // Walks the members in ascending card number: for (TCardNo c : set).
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TCardNo;
        using difference_type = std::ptrdiff_t;
        using pointer = const TCardNo*;
        using reference = TCardNo;

        constexpr explicit Iterator(std::uint64_t rest)
            : m_rest(rest)
        { }
        constexpr TCardNo operator*() const { return TCardNo(std::countr_zero(m_rest) + 1); }
        constexpr Iterator& operator++()
        {
            m_rest &= m_rest - 1;
            return *this;
        }
        constexpr Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const Iterator& other) const { return m_rest == other.m_rest; }

    private:
        std::uint64_t m_rest;
    };
    constexpr Iterator begin() const { return Iterator(m_bits); }
    constexpr Iterator end() const { return Iterator(0); }

private:
    static constexpr std::uint64_t kAllCards = (std::uint64_t(1) << 36) - 1;
    static constexpr std::uint64_t bitOf(int card) { return std::uint64_t(1) << (card - 1); }
    constexpr explicit TCardSet(std::uint64_t bits)
        : m_bits(bits)
    { }

    std::uint64_t m_bits = 0;
};
