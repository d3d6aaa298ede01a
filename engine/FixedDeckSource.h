#pragma once

#include "CardSet.h"
#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <span>

// Plays back the picks that make the deal's shuffle produce one chosen deck order, so a known
// position can be dealt through the ordinary deal routine. The deal asks for k = 36 down to 1.
class TFixedDeckSource : public IRandomSource
{
public:
    // order[i] is the card wanted at deck position i + 1; it must be a permutation of 1..36.
    explicit TFixedDeckSource(std::span<const TCardNo, 36> order);

    std::uint32_t Below(std::uint32_t k) override;

    static bool IsPermutation(std::span<const TCardNo> order);

private:
    std::array<std::uint8_t, 36> m_picks {};
    int m_next = 0;
};
