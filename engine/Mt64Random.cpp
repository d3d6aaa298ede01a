#include "Mt64Random.h"

#include <cassert>
#include <chrono>

__extension__ typedef unsigned __int128 TUint128;

std::uint32_t TMt64Random::Below(std::uint32_t k)
{
    assert(k >= 1);
    // Lemire's method: the high half of x * k is uniform in 0..k-1 once the few low products
    // that would favour some results are thrown back. The division that finds them is needed
    // only in the rare case that the low half falls below k.
    TUint128 product = static_cast<TUint128>(m_engine()) * k;
    if (static_cast<std::uint64_t>(product) < k) {
        const std::uint64_t threshold = (std::uint64_t(0) - k) % k;
        while (static_cast<std::uint64_t>(product) < threshold)
            product = static_cast<TUint128>(m_engine()) * k;
    }
    return static_cast<std::uint32_t>(product >> 64);
}

std::uint64_t TMt64Random::ClockSeed()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
