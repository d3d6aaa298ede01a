#include "FixedDeckSource.h"

#include <algorithm>
#include <cassert>

TFixedDeckSource::TFixedDeckSource(std::span<const TCardNo, 36> order)
{
    assert(IsPermutation(order));
    // Run the shuffle with the deck in its sorted start: at step k the wanted card for position k
    // is somewhere in 1..k; picking it moves it to k and closes the gap, exactly as the deal does.
    std::array<TCardNo, 36> deck {};
    for (int i = 0; i < 36; ++i)
        deck[i] = TCardNo(i + 1);
    for (int k = 36; k >= 1; --k) {
        const auto at = std::find(deck.begin(), deck.begin() + k, order[k - 1]);
        const int p = int(at - deck.begin()); // zero-based
        m_picks[36 - k] = std::uint8_t(p);
        std::rotate(deck.begin() + p, deck.begin() + p + 1, deck.begin() + k);
    }
}

std::uint32_t TFixedDeckSource::Below(std::uint32_t k)
{
    // Past the recorded deal (a second deal from the same source) the picks start over.
    const std::uint32_t pick = m_picks[m_next];
    m_next = (m_next + 1) % 36;
    return pick < k ? pick : k - 1;
}

bool TFixedDeckSource::IsPermutation(std::span<const TCardNo> order)
{
    if (order.size() != 36)
        return false;
    TCardSet seen;
    for (TCardNo c : order) {
        if (c < 1 || c > 36 || seen.contains(c))
            return false;
        seen.add(c);
    }
    return true;
}
