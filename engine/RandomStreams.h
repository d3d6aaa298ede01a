#pragma once

#include "Mt64Random.h"

#include <cstdint>

// A run draws from one seed, in streams that never share a generator: the deal, the window's
// random choice of design, a computer opponent that samples, and the hint's search for the player.
// Each stream's generator is seeded with StreamSeed(runSeed, stream), so what one of them draws
// never moves another: a seeded deal is the same whether or not designs are chosen at random, and
// whichever opponent plays.
enum class TStream : std::uint64_t { Deal = 0, Design = 1, Opponent = 2, Hint = 3 };

// The deal's stream is seeded with the run's seed itself, so "new SEED" in the scripted driver
// deals what the program deals from that seed. The others take the seed through SplitMix64's
// finaliser, a different odd step for each, so that nearby seeds give unrelated streams.
constexpr std::uint64_t StreamSeed(std::uint64_t runSeed, TStream stream)
{
    if (stream == TStream::Deal)
        return runSeed;
    std::uint64_t z = runSeed + 0x9E3779B97F4A7C15ULL * std::uint64_t(stream);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The run's streams, all seeded from one number.
struct TRandomStreams
{
    explicit TRandomStreams(std::uint64_t runSeed) { Seed(runSeed); }
    void Seed(std::uint64_t runSeed)
    {
        Deal.Seed(StreamSeed(runSeed, TStream::Deal));
        Design.Seed(StreamSeed(runSeed, TStream::Design));
        Opponent.Seed(StreamSeed(runSeed, TStream::Opponent));
        Hint.Seed(StreamSeed(runSeed, TStream::Hint));
    }

    TMt64Random Deal { 0 };
    TMt64Random Design { 0 };
    TMt64Random Opponent { 0 };
    TMt64Random Hint { 0 };
};
