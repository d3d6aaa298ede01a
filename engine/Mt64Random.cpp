#include "Mt64Random.h"

#include <cassert>
#include <chrono>

using Mt64Detail::TUint128;

// Lemire's method: the high half of x * k is uniform in 0..k-1 once the few low products that
// would favour some results are thrown back. Only a low half below k can be one of them, so only
// then is the threshold worked out.
std::uint32_t TMt64Random::Below(std::uint32_t k)
{
    assert(k >= 1);
    TUint128 product = static_cast<TUint128>(Next()) * k;
    if (static_cast<std::uint64_t>(product) < k) {
        const std::uint64_t threshold = (std::uint64_t(0) - k) % k;
        while (static_cast<std::uint64_t>(product) < threshold)
            product = static_cast<TUint128>(Next()) * k;
    }
    return static_cast<std::uint32_t>(product >> 64);
}

// The batches' products are about 2^45, 2^53 and 2^40 (as even as the draws divide): the rest
// falls below its product about once in 2,000 deals, and a batch is drawn again far more rarely.
void TMt64Random::ShufflePicks(std::array<std::uint8_t, 36>& picks)
{
    const auto words = [this] { return Next(); };
    DrawBatch<36, 28>(words, &picks[0]);
    DrawBatch<27, 16>(words, &picks[9]);
    DrawBatch<15, 1>(words, &picks[21]);
}

std::uint64_t TMt64Random::ClockSeed()
{
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
