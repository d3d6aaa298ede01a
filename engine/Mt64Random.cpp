#include "Mt64Random.h"

#include <cassert>
#include <chrono>

using Mt64Detail::TUint128;

void TMt64Random::Seed(std::uint64_t seed)
{
    m_words[0] = seed;
    for (int i = 1; i < kWords; ++i) {
        const std::uint64_t before = m_words[i - 1];
        m_words[i] = 6364136223846793005ULL * (before ^ (before >> 62)) + std::uint64_t(i);
    }
    m_next = kWords;
}

// The twist: every word is remade from the upper bit of itself, the lower 31 bits of the next and
// the word 156 places on. The matrix is added when the combined word is odd, by a mask rather
// than a branch.
void TMt64Random::Refill()
{
    constexpr int kShift = 156;
    constexpr std::uint64_t kUpper = ~std::uint64_t(0) << 31;
    constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ULL;
    const auto twist = [&](int i, int next, int far) {
        const std::uint64_t y = (m_words[i] & kUpper) | (m_words[next] & ~kUpper);
        m_words[i] = m_words[far] ^ (y >> 1) ^ (kMatrix & (std::uint64_t(0) - (y & 1)));
    };
    int i = 0;
    for (; i < kWords - kShift; ++i)
        twist(i, i + 1, i + kShift);
    for (; i < kWords - 1; ++i)
        twist(i, i + 1, i + kShift - kWords);
    twist(kWords - 1, 0, kShift - 1);
    m_next = 0;
}

// Lemire's method: the high half of x * k is uniform in 0..k-1 once the few low products that
// would favour some results are thrown back. The division that finds them is needed only in the
// rare case that the low half falls below k, so that case lives out of the loop that draws.
inline std::uint32_t TMt64Random::Draw(std::uint32_t k)
{
    assert(k >= 1);
    const TUint128 product = static_cast<TUint128>(Next()) * k;
    if (static_cast<std::uint64_t>(product) < k) [[unlikely]]
        return Redraw(
            static_cast<std::uint64_t>(product), static_cast<std::uint32_t>(product >> 64), k);
    return static_cast<std::uint32_t>(product >> 64);
}

// The low half of x * k fell below k: it may be one of the products to throw back.
[[gnu::noinline]] std::uint32_t TMt64Random::Redraw(
    std::uint64_t low, std::uint32_t high, std::uint32_t k)
{
    const std::uint64_t threshold = (std::uint64_t(0) - k) % k;
    while (low < threshold) {
        const TUint128 product = static_cast<TUint128>(Next()) * k;
        low = static_cast<std::uint64_t>(product);
        high = static_cast<std::uint32_t>(product >> 64);
    }
    return high;
}

std::uint32_t TMt64Random::Below(std::uint32_t k)
{
    return Draw(k);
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
