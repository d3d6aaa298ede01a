#pragma once

#include "Cards.h"
#include "GameState.h"
#include "Move.h"
#include "Phase.h"
#include "PlayResult.h"
#include "Rules.h"
#include "SeatNo.h"
#include "SeatView.h"

#include <array>
#include <cassert>
#include <cstdint>

// How a card joined the table, as the position tells its sink.
enum class TLaid : std::uint8_t { Lead, Add, Beat, ThrowIn, Transfer };

// A sink that hears nothing: a search's play-out pays for no event.
// A sink is a template parameter of TPlayState::Play; these are the events it is told, each after
// the position shows its effect.
struct TNullSink
{
    // Whether a refill goes card by card (Drawn for each) or all at once.
    bool CardByCard() const { return false; }
    void Laid(TSeatNo, TCardNo, TLaid) { }
    // The defender gives up the bout: it will take, after the attacker's throw-ins.
    void GaveUp(TSeatNo) { }
    void Taken(TSeatNo, TCardSet) { }
    void Beaten(TCardSet) { }
    void Drawn(TSeatNo, TCardNo) { }
    void Refilled(TSeatNo, TCardSet) { }
    // The next bout begins with this seat attacking.
    void Started(TSeatNo) { }
    void Ended(TPlayResult) { }
};

// The rules of the game, once: a position and the moves from it (PlayState.cpp tells the method).
// The position is a value: the hands by seat number, the table in the order laid with the seat
// that laid each card and which are unbeaten, the deck and its order, the trumps, the discards,
// the cards of each hand the other seats know of, the attacking seat, one explicit phase and the
// attacker's allowance, and the set of rules it is played by (which says how many seats there
// are). The seat after the attacker defends. The game's commands, the window's rehearsals, the
// searching computers and the endgame solver all play on it, by Legal() and Play().
class TPlayState
{
public:
    // A new deal from the shuffle's 36 draws (picks[36 - k] is the one from 0..k-1): six cards
    // each, the rest face down with the trump under them, and the first attack begun. Returns the
    // seat that attacks first.
    TSeatNo Deal(const std::array<std::uint8_t, 36>& picks, TRules rules = {});
    // A position laid out directly (tests, tools, and the game's set-up): the cards as the record
    // holds them, the attacker, the phase, the attacker's allowance and the rules; `tableBy` are
    // the table's cards each seat laid. Only the last card laid lies unbeaten (while it waits for
    // an answer or is being taken), as a table that alternates attack and answer has it.
    void Arrange(const TGameState& cards, TPerSeat<TCardSet> tableBy, TSeatNo attacker,
        TPhase phase, int allowance, TRules rules = {});
    // A position from a seat's view with the hidden cards filled in: hands[s] for each other seat
    // s (the viewer's own entry is not read), deck[1..view.DeckCount()] for the deck (deck[1] is
    // the face-up trump).
    static TPlayState FromView(const TSeatView& view, const TPerSeat<TCardSet>& hands,
        const std::array<TCardNo, 37>& deck);

    TPhase Phase() const { return m_phase; }
    TSeatNo Attacker() const { return m_attacker; }
    // The seat that answers the attack: the one after the attacker.
    TSeatNo Defender() const { return NextSeat(m_attacker, m_rules.Seats()); }
    TSeatNo ToMove() const { return m_toMove; }
    bool IsOver() const { return m_phase == TPhase::Over; }
    TPlayResult Result() const { return m_result; }
    TRules Rules() const { return m_rules; }
    // The decision the phase asks of the side to move (None once the game is over).
    TDecision Decision() const
    {
        static_assert(int(TDecision::Lead) == int(TPhase::Lead) + 1
            && int(TDecision::ThrowIn) == int(TPhase::ThrowIn) + 1);
        return m_phase == TPhase::Over ? TDecision::None : TDecision(int(m_phase) + 1);
    }
    // How many more cards the attacker may lay in this bout: the defender's hand when the bout
    // began, less the attacker's cards laid since.
    int Allowance() const { return m_allowance; }

    // Every move of the side to move; nothing once the game is over.
    TLegalMoves Moves() const;
    TCardSet Legal() const
    {
        assert(m_legal == LegalIn(m_phase) && "the cached legal cards follow the rule");
        return m_legal;
    }
    // The cards that pass the attack on now (only ever with passing, and only to a defender who
    // has beaten nothing yet in the bout).
    TCardSet Transfers() const;
    bool CanPass() const { return m_phase != TPhase::Lead && m_phase != TPhase::Over; }

    // Plays a legal move of the side to move and carries the game to the next decision: the
    // bout beaten off or taken, the refills (the attacker first), the next attack or the end.
    // Its definition is in PlayStateMoves.h, for the files that bring a sink of their own.
    template <class Sink> void Play(TMove move, Sink& sink);
    void Play(TMove move);
    // The bout ends as beaten off with `attacker` as its attacker, whatever the phase: the table
    // as it lies goes to the discards, and the refills and the next bout follow. A step for a
    // position laid out by hand (tests and tools).
    template <class Sink> void BeatOffAs(TSeatNo attacker, Sink& sink)
    {
        m_attacker = attacker;
        BeatOff(sink);
    }
    // The searching computers' step: a move by its code (TMove::Code), then every decision whose
    // only move is a pass is taken at once.
    void Step(TCardNo code);

    const TGameState& Cards() const { return m_cards; }
    TCardSet Hand(TSeatNo seat) const { return m_cards.Hands[seat]; }
    int Count(TSeatNo seat) const { return m_cards.Counts[seat]; }
    TCardSet Table() const { return m_tableSet; }
    // The cards on the table laid by one seat.
    TCardSet TableBy(TSeatNo seat) const { return m_tableBy[seat]; }
    // The table's cards by the seat that laid them.
    const TPerSeat<TCardSet>& LaidBy() const { return m_tableBy; }
    TCardSet Unbeaten() const { return m_unbeaten; }
    TCardNo LastCard() const { return m_cards.TableCards[m_cards.TableCount]; }
    // The card the defender answers next: the last one laid of those still unbeaten (with the
    // classic rules, always the last card laid).
    TCardNo Target() const
    {
        const TCardNo last = LastCard();
        if (m_unbeaten.contains(last))
            return last;
        for (int i = m_cards.TableCount - 1; i >= 1; --i)
            if (m_unbeaten.contains(m_cards.TableCards[std::size_t(i)]))
                return m_cards.TableCards[std::size_t(i)];
        return 0;
    }
    TCardSet Trumps() const { return m_cards.TrumpCards; }
    int DeckCount() const { return m_cards.DeckCount; }
    TCardNo DeckCard(int i) const { return m_cards.Deck[std::size_t(i)]; }
    // The cards of a seat's hand that the other seats know of: taken from the table, or the
    // face-up trump drawn, and not played since.
    TCardSet Known(TSeatNo seat) const { return m_known[seat] & Hand(seat); }

    // What the window shows beside the cards, kept in the record for it by the game: the
    // player's count of attacks left, and the run's score. The rules never read them.
    void ShowAttacksLeft(int left) { m_cards.AttacksLeft = std::uint8_t(left); }
    void ShowScore(std::int32_t wins, std::int32_t losses)
    {
        m_cards.Wins = wins;
        m_cards.Losses = losses;
    }

private:
    // Every change of phase or attacker goes through here, so that ToMove() and Legal() are
    // loads: the game and the searches ask them several times a move. A move that leaves the
    // phase as it was but changes what may follow it (a card thrown in, a passed-on card beaten)
    // works the legal cards out again itself.
    void SetPhase(TPhase phase)
    {
        m_phase = phase;
        m_toMove = phase == TPhase::Defend ? Defender() : m_attacker;
        m_legal = LegalIn(phase);
    }
    TCardSet LegalIn(TPhase phase) const;
    void Lay(TSeatNo seat, TCardNo card);
    void ClearTable();
    void StartBout(TSeatNo attacker);
    bool AttackDone() const { return m_allowance == 0 || Count(m_attacker) == 0; }
    TPlayResult ResultNow() const;
    // Whether some seat has no card left: the game is then over.
    bool AnyHandEmpty() const
    {
        for (int i = 0; i < m_rules.Seats(); ++i)
            if (m_cards.Counts[TSeatNo(i)] == 0)
                return true;
        return false;
    }
    // The bout's end: the refills inlined into it and it kept out of the moves that only lay a
    // card save the play-outs about 3 % of their instructions (playout_bench under callgrind).
    template <class Sink> [[gnu::always_inline]] void Refill(TSeatNo seat, Sink& sink);
    template <class Sink> [[gnu::always_inline]] inline void EndBout(TSeatNo next, Sink& sink);
    template <class Sink> [[gnu::noinline]] void Take(Sink& sink);
    template <class Sink> [[gnu::noinline]] void BeatOff(Sink& sink);

    TGameState m_cards;
    TCardSet m_tableSet;
    TPerSeat<TCardSet> m_tableBy;
    TCardSet m_unbeaten;
    // The cards the side to move may lay now (SetPhase).
    TCardSet m_legal;
    // The cards each seat was seen to take (or the trump it drew); those still in its hand are
    // known. A card leaves a hand only for the table, and comes back to one only by a taking, so
    // a move need not clear it here.
    TPerSeat<TCardSet> m_known;
    TSeatNo m_attacker {};
    TSeatNo m_toMove {};
    TPhase m_phase = TPhase::Over;
    std::uint8_t m_allowance = 0;
    TRules m_rules;
    TPlayResult m_result;
};

// With passing, a defender who has beaten nothing yet in the bout (every card on the table lies
// unbeaten, all of one rank) may lay another card of that rank, as long as the attacker, which
// then defends, holds at least as many cards as will then lie unbeaten.
inline TCardSet TPlayState::Transfers() const
{
    if (!m_rules.Passing() || m_phase != TPhase::Defend || m_unbeaten != m_tableSet
        || Count(m_attacker) <= m_unbeaten.count())
        return {};
    return Hand(Defender()) & SameRank(LastCard());
}

// Attacking, any card goes on an empty table; after that its rank must already lie there
// (attacking cards, beating cards and cards added all count). Defending, the card must beat the
// card it answers: the last one laid of those unbeaten.
inline TCardSet TPlayState::LegalIn(TPhase phase) const
{
    switch (phase) {
    case TPhase::Lead:
        return Hand(m_attacker);
    case TPhase::Add:
    case TPhase::ThrowIn:
        return Hand(m_attacker) & SameRanks(m_tableSet);
    case TPhase::Defend:
        // With the classic rules the card to answer is always the last one laid.
        if (m_rules.Passing())
            return Hand(Defender()) & CardsThatBeat(Target(), m_cards.TrumpCards);
        return Hand(Defender()) & CardsThatBeat(LastCard(), m_cards.TrumpCards);
    case TPhase::Over:
        break;
    }
    return {};
}

inline TLegalMoves TPlayState::Moves() const
{
    if (m_rules.Passing())
        return { Legal(), CanPass(), Transfers() };
    return { Legal(), CanPass(), {} };
}
