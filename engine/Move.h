#pragma once

#include "CardSet.h"

#include <cstdint>

// What a side does when it is asked: lay a card, pass, or (when the rules allow passing the
// attack on) lay a card that passes the attack to the other side. What laying means (leading,
// adding, beating, throwing in) follows from the phase of the position; passing the attack on
// changes the course of a bout, so it is a kind of its own, and one card can stand for two moves.
enum class TMoveKind : std::uint8_t {
    Pass, // no card: the bout is beaten off, the defender takes, or the attacker adds no more
    Lay, // the card joins the table as the phase asks
    Transfer, // the defender lays a card of the table's rank and attacks with it instead
};

struct TMove
{
    TMoveKind kind = TMoveKind::Pass;
    TCardNo card = 0;

    static constexpr TMove Pass() { return {}; }
    static constexpr TMove Lay(TCardNo card) { return { TMoveKind::Lay, card }; }
    static constexpr TMove Transfer(TCardNo card) { return { TMoveKind::Transfer, card }; }
    // The search's shorthand, one byte a move: 0 a pass, a card 1..36 laid, a card plus
    // kTransferCode passed on.
    static constexpr std::uint8_t kTransferCode = 64;
    static constexpr TMove Of(TCardNo code)
    {
        return code == 0           ? Pass()
            : code > kTransferCode ? Transfer(TCardNo(code - kTransferCode))
                                   : Lay(code);
    }
    constexpr TCardNo Code() const
    {
        return kind == TMoveKind::Pass ? 0
            : kind == TMoveKind::Lay   ? card
                                       : TCardNo(card + kTransferCode);
    }
    bool operator==(const TMove&) const = default;
};

// Every move a side has: the cards it may lay, the cards that pass the attack on, and whether it
// may pass.
struct TLegalMoves
{
    TCardSet lay;
    bool pass = false;
    TCardSet transfer;

    bool contains(TMove move) const
    {
        switch (move.kind) {
        case TMoveKind::Pass:
            return pass;
        case TMoveKind::Lay:
            return lay.contains(move.card);
        case TMoveKind::Transfer:
            return transfer.contains(move.card);
        }
        return false;
    }
};
