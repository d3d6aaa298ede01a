#pragma once

#include <cstdint>

// Which rules a game is played by: a small value the position carries, so that a rule added
// later is written once, in the position's moves (PlayState.h), and every seat, the window and
// the driver get it from there.
//
// The classic rules, and passing: a defender who has beaten nothing yet in the bout may lay a
// card of the rank on the table instead of beating, and the attack passes to the other side,
// which must then answer every card on the table (PlayState.h tells the limits).
enum class TRuleSet : std::uint8_t { Classic, Passing };

struct TRules
{
    TRuleSet set = TRuleSet::Classic;

    bool Passing() const { return set == TRuleSet::Passing; }
    // How many sit at the table; seats are numbered from 0 and the turn goes round by NextSeat.
    int Seats() const { return 2; }
    bool operator==(const TRules&) const = default;
};
