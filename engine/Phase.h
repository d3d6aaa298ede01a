#pragma once

#include <cstdint>

// Where a bout stands, and so who is asked: the attacker in Lead, Add and ThrowIn, the defender in
// Defend.
enum class TPhase : std::uint8_t {
    Lead, // the first card of an attack: any card, no pass
    Add, // every card beaten: a card of a rank on the table, or pass (the bout is beaten off)
    Defend, // a card that beats the last one laid, or pass (the defender gives up and will take)
    ThrowIn, // the defender takes: a card of a rank on the table, or pass (the table is taken)
    Over, // the game has ended
};
