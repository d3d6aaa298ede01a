#pragma once

#include "Cards.h"
#include "Move.h"
#include "Phase.h"
#include "Rules.h"
#include "Side.h"

#include <array>
#include <cstdint>

// What a side has to decide.
enum class TDecision : std::uint8_t {
    None, // nothing: no game runs, or it is the other side's turn
    Lead, // the first card of an attack; passing is not allowed
    Add, // another card for the attack, or pass: the bout is beaten off
    Defend, // a card that beats the last one laid, or pass: take the table
    ThrowIn, // a card added to the table the other side is taking, or pass
};

// Everything one side may know when it decides, and nothing more: its own hand; the table in the
// order laid, with who laid each card; the discards; the trumps and the card under the deck; how
// many cards the deck and the other hand hold; and the cards of the other hand that are known
// because that side took them from the table (or drew the face-up trump) and has not played them
// since. The view is a value copied out of the game: it holds no way to reach the other hand or
// the order of the deck, so a policy that is handed one cannot look at them.
class TSeatView
{
public:
    TSide Side() const { return m_side; }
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
    // How many more cards this side may lay in the bout: the attacker's limit, or what is left of
    // the computer's throw-ins.
    int Allowance() const { return m_allowance; }
    // Where the bout stands and who attacks in it, and how many more cards the attacker may lay:
    // what a search needs to play the position on, told rather than worked out again.
    TPhase Phase() const { return m_phase; }
    TSide Attacker() const { return m_attacker; }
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
    // The cards on the table laid by one side.
    TCardSet TableBy(TSide side) const
    {
        return side == m_side ? m_tableSet & ~m_tableByOther : m_tableByOther;
    }
    TCardSet Discards() const { return m_discards; }
    TCardSet Trumps() const { return m_trumps; }
    TCardNo TrumpCard() const { return m_trumpCard; }
    int DeckCount() const { return m_deckCount; }
    int OtherCount() const { return m_otherCount; }
    TCardSet OtherKnown() const { return m_otherKnown; }

    // The cards this side cannot place: in the other hand but not known, or in the deck (the
    // face-up trump excepted while it lies there). Once the deck is empty these are exactly the
    // other hand's unknown cards.
    TCardSet Unseen() const
    {
        TCardSet seen = m_hand | m_tableSet | m_discards | m_otherKnown;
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
    TCardSet m_tableByOther;
    TCardSet m_discards;
    TCardSet m_trumps;
    TCardSet m_otherKnown;
    TCardSet m_unbeaten;
    TCardSet m_transfer;
    TSide m_side = TSide::Player;
    TDecision m_decision = TDecision::None;
    bool m_canPass = false;
    std::uint8_t m_allowance = 0;
    TPhase m_phase = TPhase::Over;
    TSide m_attacker = TSide::Player;
    std::uint8_t m_boutAllowance = 0;
    std::uint8_t m_tableCount = 0;
    TRules m_rules;
    TCardNo m_trumpCard = 0;
    std::uint8_t m_deckCount = 0;
    std::uint8_t m_otherCount = 0;
};
