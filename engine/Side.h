#pragma once

#include <cstdint>

// The two sides of the table.
enum class TSide : std::uint8_t { Player, Computer };

constexpr TSide Other(TSide side)
{
    return side == TSide::Player ? TSide::Computer : TSide::Player;
}
