#pragma once

#include <cstdint>

// The end of a game, from the player's side.
enum class TPlayResult : std::int8_t { PlayerLoses = -1, Drawn = 0, PlayerWins = 1 };
