#pragma once

#include "RandomSource.h"

#include <random>

// The program's generator: one 64-bit Mersenne Twister, seeded once. The reduction to 0..k-1 is
// our own (multiply-shift with rejection) because the standard distributions differ between
// standard libraries, and a seed must give the same games everywhere.
class TMt64Random : public IRandomSource
{
public:
    explicit TMt64Random(std::uint64_t seed)
        : m_engine(seed)
    { }

    std::uint32_t Below(std::uint32_t k) override;
    void Seed(std::uint64_t seed) { m_engine.seed(seed); }

    // A seed taken from the clock, for the one seeding at start-up.
    static std::uint64_t ClockSeed();

private:
    std::mt19937_64 m_engine;
};
