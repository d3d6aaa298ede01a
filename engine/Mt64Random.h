#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>

// The program's generator: one 64-bit Mersenne Twister (MT19937-64), seeded once. It gives the
// numbers of std::mt19937_64 for the same seed, which a test proves; it is written out here
// because the standard library's refill branches on a random bit of every word, a branch the
// processor mispredicts half the time. The reduction to 0..k-1 is our own too (multiply-shift
// with rejection) because the standard distributions differ between standard libraries, and a
// seed must give the same games everywhere.
class TMt64Random : public IRandomSource
{
public:
    explicit TMt64Random(std::uint64_t seed) { Seed(seed); }

    std::uint32_t Below(std::uint32_t k) override;
    // The same numbers as 36 calls of Below, drawn in one loop (the deal's hot path).
    void ShufflePicks(std::array<std::uint8_t, 36>& picks) override;
    void Seed(std::uint64_t seed);

    // The generator's next 64-bit word, as std::mt19937_64's operator() gives it.
    std::uint64_t Next()
    {
        if (m_next == kWords) [[unlikely]]
            Refill();
        std::uint64_t x = m_words[m_next++];
        x ^= (x >> 29) & 0x5555555555555555ULL;
        x ^= (x << 17) & 0x71D67FFFEDA60000ULL;
        x ^= (x << 37) & 0xFFF7EEE000000000ULL;
        return x ^ (x >> 43);
    }

    // A seed taken from the clock, for the one seeding at start-up.
    static std::uint64_t ClockSeed();

private:
    static constexpr int kWords = 312;

    void Refill();
    std::uint32_t Draw(std::uint32_t k);
    std::uint32_t Redraw(std::uint64_t low, std::uint32_t high, std::uint32_t k);

    std::array<std::uint64_t, kWords> m_words;
    int m_next = kWords;
};
