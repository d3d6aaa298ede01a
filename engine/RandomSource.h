#pragma once

#include <cstdint>

// A uniform source of whole numbers 0..k-1, injected into the deal so that games can be replayed.
class IRandomSource
{
public:
    virtual ~IRandomSource() = default;
    // A number in 0..k-1; k is at least 1.
    virtual std::uint32_t Below(std::uint32_t k) = 0;
};
