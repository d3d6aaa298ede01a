#pragma once

#include <cstdint>

// Which rules a game is played by: a small value the position carries, so that a rule added
// later is written once, in the position's moves (PlayState.h), and every seat, the window and
// the driver get it from there. Today there is one set: the classic rules.
enum class TRuleSet : std::uint8_t { Classic };

struct TRules
{
    TRuleSet set = TRuleSet::Classic;

    bool operator==(const TRules&) const = default;
};
