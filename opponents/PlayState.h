#pragma once

#include "Cards.h"
#include "SeatView.h"
#include "Side.h"

#include <array>
#include <cstdint>

// Who decides what next, in the order the game asks. The stages of the game split by the side
// that is asked: while the player attacks, his lead or addition is followed by the computer's
// answer; while the computer attacks, its lead or addition is followed by the player's.
enum class TPlayPhase : std::uint8_t {
    PlayerLead, // the player's attack, table empty: any card, no pass
    PlayerAdd, // every card beaten: a card of a rank on the table, or pass (the bout is beaten off)
    ComputerDefend, // the computer beats the player's last card, or passes (it takes)
    PlayerThrowIn, // the computer is taking: the player adds, or passes (the computer takes)
    ComputerLead, // the computer's attack, table empty
    PlayerDefend, // the player beats the computer's last card, or passes (he takes)
    ComputerAdd, // every card beaten: the computer adds, or passes (the bout is beaten off)
    ComputerThrowIn, // the player is taking: the computer adds, or passes
    Over,
};

// The end of a game, from the player's side.
enum class TPlayResult : std::int8_t { PlayerLoses = -1, Drawn = 0, PlayerWins = 1 };

// The whole position as the searcher plays it out: both hands and the deck order, which in a
// search are a sample of what the seat cannot see. It follows the game's rules step for step
// (who is asked when, the attack limits, the refill order, the end of a game), without reports,
// options or score, in a value small enough to copy at every node. Decisions whose only answer
// is to pass are taken at once, so every phase but Over has a choice or a card to lay.
class TPlayState
{
public:
    // A position from a side's view with the hidden cards filled in: otherHand for the other
    // side, deck[1..view.DeckCount()] for the deck (deck[1] is the face-up trump).
    static TPlayState FromView(
        const TSeatView& view, TCardSet otherHand, const std::array<TCardNo, 37>& deck);

    TPlayPhase Phase() const { return m_phase; }
    bool IsOver() const { return m_phase == TPlayPhase::Over; }
    TPlayResult Result() const { return m_result; }
    // The side asked in this phase.
    TSide ToMove() const;
    TDecision Decision() const;
    TCardSet Legal() const;
    bool CanPass() const;

    // Lays the card (one of Legal()) or passes (0, when CanPass()), and carries the game on to
    // the next decision.
    void Play(TCardNo card);

    TCardSet Hand(TSide side) const { return m_hand[int(side)]; }
    int Count(TSide side) const { return m_hand[int(side)].count(); }
    TCardSet Table() const { return m_table; }
    TCardNo LastCard() const { return m_last; }
    TCardSet Trumps() const { return m_trumps; }
    int DeckCount() const { return m_deckCount; }
    TCardNo DeckCard(int i) const { return m_deck[std::size_t(i)]; }
    int AttacksLeft() const { return m_attacksLeft; }
    int ThrowInsLeft() const { return m_throwInsLeft; }

    // Everything that decides the rest of the game, packed for a transposition table; the deck's
    // order is not in it, so two keys compare only within one deck order.
    struct TKey
    {
        // The player's hand, the last card when it is to be beaten, the deck count, the phase,
        // its limit (the attacks or throw-ins left) and the trump suit.
        std::uint64_t player;
        std::uint64_t computer;
        std::uint64_t table;
        bool operator==(const TKey&) const = default;
    };
    TKey Key() const;

private:
    void Lay(TSide side, TCardNo card);
    void Refill(TSide side);
    // The bout ends: beaten cards out, both hands refilled (the first named side first); false,
    // with the result set, when the game is over.
    bool EndBout(TSide firstToDraw);
    void BeatenOff(TSide attacker);
    void PlayerTakes();
    void ComputerTakes();
    void StartPlayerAttack();
    void AfterPlayerCard();
    void AfterComputerAnswer();
    void Settle();

    std::array<TCardNo, 37> m_deck {};
    TCardSet m_hand[2];
    TCardSet m_table;
    TCardSet m_trumps;
    TCardNo m_last = 0;
    std::uint8_t m_deckCount = 0;
    std::uint8_t m_attacksLeft = 0;
    std::uint8_t m_throwInsLeft = 0;
    TPlayPhase m_phase = TPlayPhase::Over;
    TPlayResult m_result = TPlayResult::Drawn;
};
