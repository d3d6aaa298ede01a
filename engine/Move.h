#pragma once

#include "CardSet.h"

#include <cstdint>

// What a side does when it is asked: lay a card, or pass. What laying means (leading, adding,
// beating, throwing in) follows from the phase of the position; a kind of move that changes the
// course of a bout is a kind of its own, so that one card can stand for two different moves.
enum class TMoveKind : std::uint8_t {
    Pass, // no card: the bout is beaten off, the defender takes, or the attacker adds no more
    Lay, // the card joins the table as the phase asks
};

struct TMove
{
    TMoveKind kind = TMoveKind::Pass;
    TCardNo card = 0;

    static constexpr TMove Pass() { return {}; }
    static constexpr TMove Lay(TCardNo card) { return { TMoveKind::Lay, card }; }
    // The search's shorthand: a card, or 0 for a pass.
    static constexpr TMove Of(TCardNo card) { return card == 0 ? Pass() : Lay(card); }
    bool operator==(const TMove&) const = default;
};

// Every move a side has: the cards it may lay, and whether it may pass.
struct TLegalMoves
{
    TCardSet lay;
    bool pass = false;

    bool contains(TMove move) const
    {
        return move.kind == TMoveKind::Pass ? pass : lay.contains(move.card);
    }
};
