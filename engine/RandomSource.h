#pragma once

#include <array>
#include <cstdint>

// A uniform source of whole numbers 0..k-1, injected into the deal so that games can be replayed.
class IRandomSource
{
public:
    virtual ~IRandomSource() = default;
    // A number in 0..k-1; k is at least 1.
    virtual std::uint32_t Below(std::uint32_t k) = 0;

    // The deal's 36 draws in one call: picks[i] uniform in 0..35-i (k = 36 down to 1), all
    // independent. Here they are 36 calls of Below; a source may draw them its own way (the
    // program's generator cuts a few words into many draws), so the deals of a seed are those of
    // the source's ShufflePicks.
    virtual void ShufflePicks(std::array<std::uint8_t, 36>& picks)
    {
        for (std::uint32_t i = 0; i < 36; ++i)
            picks[i] = std::uint8_t(Below(36 - i));
    }
};
