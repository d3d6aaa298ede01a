#pragma once

#include "CardSet.h"
#include "FixedDeckSource.h"
#include "Mt64Random.h"

#include <array>
#include <optional>

// Where a session's deals come from: the run's deal stream, except for the one deal after
// UseDeckOnce, which lays out the chosen deck through the ordinary shuffle.
class TDealSource : public IRandomSource
{
public:
    explicit TDealSource(TMt64Random& stream)
        : m_stream(stream)
    { }

    // The next deal lays the deck in this order (order[i] at position i + 1, the first card
    // under the deck); a permutation of 1..36.
    void UseDeckOnce(const std::array<TCardNo, 36>& order);

    std::uint32_t Below(std::uint32_t k) override;
    // A seeded deal is the stream's own, so that a seed deals the same in the window and the
    // driver; a chosen deck plays back its picks.
    void ShufflePicks(std::array<std::uint8_t, 36>& picks) override;

private:
    TMt64Random& m_stream;
    std::optional<TFixedDeckSource> m_deck;
};
