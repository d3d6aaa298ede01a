#pragma once

#include "RandomSource.h"

#include <array>
#include <cstdint>
#include <random>

// The program's generator: std::mt19937_64, seeded once. The reduction to 0..k-1 is our own
// (multiply-shift with rejection) because the standard distributions differ between standard
// libraries, and a seed must give the same games everywhere.
//
// A deal's 36 draws take three words, not 36: each word is cut into several draws at once
// (DrawBatch). The draws are exactly as uniform and independent as 36 single ones.
class TMt64Random : public IRandomSource
{
public:
    explicit TMt64Random(std::uint64_t seed)
        : m_engine(seed)
    { }

    std::uint32_t Below(std::uint32_t k) override;
    // The deal's draws, three words for all 36.
    void ShufflePicks(std::array<std::uint8_t, 36>& picks) override;
    void Seed(std::uint64_t seed) { m_engine.seed(seed); }

    // The generator's next 64-bit word.
    std::uint64_t Next() { return m_engine(); }

    // A seed taken from the clock, for the one seeding at start-up.
    static std::uint64_t ClockSeed();

    // Draws for k = From down to To out of one word, picks[0] for k = From. The word times the
    // product B of the ks is D * 2^64 + r, and the draws are the digits of D in the mixed radix of
    // the ks (each step's high half is a digit, its low half goes on to the next k). D is uniform
    // in 0..B-1 once the few r that favour some D are thrown back, as in a single draw: then the
    // whole batch is drawn again from the next word. words() gives the next word.
    template <int From, int To, class TWords>
    static void DrawBatch(TWords&& words, std::uint8_t* picks);

private:
    std::mt19937_64 m_engine;
};

namespace Mt64Detail {
__extension__ typedef unsigned __int128 TUint128;

// The product of the ks of a batch; anything that does not fit in a word counts as 2^64.
constexpr TUint128 Product(int from, int to)
{
    TUint128 product = 1;
    for (int k = to; k <= from && product <= ~std::uint64_t(0); ++k)
        product *= std::uint64_t(k);
    return product;
}
} // namespace Mt64Detail

template <int From, int To, class TWords>
void TMt64Random::DrawBatch(TWords&& words, std::uint8_t* picks)
{
    using Mt64Detail::TUint128;
    static_assert(From >= To && To >= 1 && From <= 256);
    static_assert(Mt64Detail::Product(From, To) <= ~std::uint64_t(0),
        "the product of a batch must fit in a word");
    constexpr std::uint64_t kBound = static_cast<std::uint64_t>(Mt64Detail::Product(From, To));
    for (;;) {
        std::uint64_t rest = words();
        for (int k = From; k >= To; --k) {
            const TUint128 product = static_cast<TUint128>(rest) * std::uint64_t(k);
            picks[From - k] = static_cast<std::uint8_t>(product >> 64);
            rest = static_cast<std::uint64_t>(product);
        }
        // 2^64 mod B of the rests favour some D; all of them are below B, so only then divide.
        if (rest >= kBound || rest >= (std::uint64_t(0) - kBound) % kBound)
            return;
    }
}
