#pragma once

#include "Cards.h"
#include "Move.h"
#include "Phase.h"
#include "Rules.h"
#include "SeatNo.h"

#include <array>
#include <cstdint>

// What a seat has to decide.
enum class TDecision : std::uint8_t {
    None, // nothing: no game runs, or it is another seat's turn
    Lead, // the first card of an attack; passing is not allowed
    Add, // another card for the attack, or pass: the bout is beaten off
    Defend, // a card that beats the last one laid, or pass: take the table
    ThrowIn, // a card added to the table the defender is taking, or pass
};

// Everything one seat may know when it decides, and nothing more: its own number and hand; the
// table in the order laid, with the seat that laid each card; the discards; the trumps and the
// card under the deck; how many cards the deck and each hand hold; and the cards of the other
// hands that are known because their seat took them from the table (or drew the face-up trump)
// and has not played them since. The view is a value copied out of the game: it holds no way to
// reach another hand or the order of the deck, so a policy that is handed one cannot look at
// them. Seats go by number; the view's own is Seat().
class TSeatView
{
public:
    TSeatNo Seat() const { return m_seat; }
    TDecision Decision() const { return m_decision; }
    // The cards the game would take now; passing is allowed when CanPass.
    TCardSet Legal() const { return m_legal; }
    bool CanPass() const { return m_canPass; }
    // The cards that would pass the attack on (only with passing); laying one of these is a move
    // of its own, TMove::Transfer.
    TCardSet Transfers() const { return m_transfer; }
    // Every move, as the position lists them.
    TLegalMoves Moves() const { return { m_legal, m_canPass, m_transfer }; }
    TRules Rules() const { return m_rules; }
    // How many more cards this seat may lay in the bout: the attacker's limit, or what is left of
    // the throw-ins.
    int Allowance() const { return m_allowance; }
    // Where the bout stands and who attacks in it, and how many more cards the attacker may lay:
    // what a search needs to play the position on, told rather than worked out again.
    TPhase Phase() const { return m_phase; }
    TSeatNo Attacker() const { return m_attacker; }
    int BoutAllowance() const { return m_boutAllowance; }

    TCardSet Hand() const { return m_hand; }
    int TableCount() const { return m_tableCount; }
    // The i-th card laid in this bout, from 0.
    TCardNo TableCard(int i) const { return m_table[std::size_t(i)]; }
    TCardSet Table() const { return m_tableSet; }
    // The cards on the table still waiting for an answer, and the one the defender answers next:
    // the last laid of them.
    TCardSet Unbeaten() const { return m_unbeaten; }
    TCardNo Target() const
    {
        for (int i = m_tableCount - 1; i >= 0; --i)
            if (m_unbeaten.contains(m_table[std::size_t(i)]))
                return m_table[std::size_t(i)];
        return 0;
    }
    // The cards on the table laid by one seat.
    TCardSet TableBy(TSeatNo seat) const { return m_tableBy[seat]; }
    TCardSet Discards() const { return m_discards; }
    TCardSet Trumps() const { return m_trumps; }
    TCardNo TrumpCard() const { return m_trumpCard; }
    int DeckCount() const { return m_deckCount; }
    // How many cards a seat holds (this seat's own: its hand's).
    int Count(TSeatNo seat) const { return m_counts[seat]; }
    // The cards of another seat's hand that are known; none of this seat's own.
    TCardSet Known(TSeatNo seat) const { return m_known[seat]; }

    // The cards this seat cannot place: in another hand but not known, or in the deck (the
    // face-up trump excepted while it lies there). Once the deck is empty these are exactly the
    // other hands' unknown cards.
    TCardSet Unseen() const
    {
        TCardSet seen = m_hand | m_tableSet | m_discards;
        for (TCardSet known : m_known.at)
            seen = seen | known;
        if (m_deckCount > 0)
            seen.add(m_trumpCard);
        return TCardSet::all() & ~seen;
    }

private:
    friend class TGame;

    std::array<TCardNo, 36> m_table; // the first m_tableCount are cards
    TCardSet m_hand;
    TCardSet m_legal;
    TCardSet m_tableSet;
    TPerSeat<TCardSet> m_tableBy;
    TCardSet m_discards;
    TCardSet m_trumps;
    TPerSeat<TCardSet> m_known;
    TCardSet m_unbeaten;
    TCardSet m_transfer;
    TSeatNo m_seat {};
    TDecision m_decision = TDecision::None;
    bool m_canPass = false;
    std::uint8_t m_allowance = 0;
    TPhase m_phase = TPhase::Over;
    TSeatNo m_attacker {};
    std::uint8_t m_boutAllowance = 0;
    std::uint8_t m_tableCount = 0;
    TRules m_rules;
    TCardNo m_trumpCard = 0;
    std::uint8_t m_deckCount = 0;
    TPerSeat<std::uint8_t> m_counts;
};
