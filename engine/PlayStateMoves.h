#pragma once

// The moves of a position, for the files that play them with a sink of their own (the position's
// own file and the game's commands); everyone else calls Play(TMove) or Step().
#include "PlayState.h"

// A card leaves a hand for the table; the count beside the hand follows in the same step. Once
// out of the hand it is no longer known to be there (Known() asks the hand).
inline void TPlayState::Lay(TSeatNo seat, TCardNo card)
{
    // A legal card is 1..36: the sets change by its bit, without the range checks of add().
    const std::uint64_t bit = std::uint64_t(1) << (card - 1);
    TCardSet& hand = m_cards.Hands[seat];
    hand = TCardSet::fromCardBits(hand.mask() & ~bit);
    --m_cards.Counts[seat];
    m_cards.TableCards[++m_cards.TableCount] = card;
    m_tableSet = TCardSet::fromCardBits(m_tableSet.mask() | bit);
    m_tableBy[seat] = TCardSet::fromCardBits(m_tableBy[seat].mask() | bit);
}

inline void TPlayState::ClearTable()
{
    m_cards.TableCount = 0;
    m_tableSet = {};
    m_tableBy = {};
    m_unbeaten = {};
}

inline void TPlayState::StartBout(TSeatNo attacker)
{
    m_attacker = attacker;
    SetPhase(TPhase::Lead);
    m_allowance = std::uint8_t(Count(Defender()));
}

template <class Sink> void TPlayState::Play(TMove move, Sink& sink)
{
    const TSeatNo seat = ToMove();
    if (move.kind == TMoveKind::Lay) {
        const TCardNo card = move.card;
        Lay(seat, card);
        switch (m_phase) {
        case TPhase::Lead:
        case TPhase::Add:
            if (m_allowance > 0)
                --m_allowance;
            m_unbeaten = TCardSet::fromCardBits(m_unbeaten.mask() | std::uint64_t(1) << (card - 1));
            sink.Laid(seat, card, m_phase == TPhase::Lead ? TLaid::Lead : TLaid::Add);
            SetPhase(TPhase::Defend);
            return;
        case TPhase::Defend:
            if (m_rules.Passing()) {
                // The beating card is not unbeaten, so Target() still finds the card it answers;
                // after a pass the next card then waits for its answer.
                m_unbeaten
                    = TCardSet::fromMask(m_unbeaten.mask() & ~(std::uint64_t(1) << (Target() - 1)));
                sink.Laid(seat, card, TLaid::Beat);
                if (!m_unbeaten.empty()) {
                    m_legal = LegalIn(TPhase::Defend);
                    return;
                }
            } else {
                m_unbeaten = {};
                sink.Laid(seat, card, TLaid::Beat);
            }
            if (AttackDone())
                BeatOff(sink);
            else
                SetPhase(TPhase::Add);
            return;
        case TPhase::ThrowIn:
            if (m_allowance > 0)
                --m_allowance;
            m_unbeaten = TCardSet::fromCardBits(m_unbeaten.mask() | std::uint64_t(1) << (card - 1));
            sink.Laid(seat, card, TLaid::ThrowIn);
            if (AttackDone())
                Take(sink);
            else
                m_legal = LegalIn(TPhase::ThrowIn);
            return;
        case TPhase::Over:
            return;
        }
        return;
    }
    if (move.kind == TMoveKind::Transfer) {
        // The defender becomes the attacker, and the seat after it answers every card on the
        // table; the attack may grow only while that seat can still answer it all.
        Lay(seat, move.card);
        m_unbeaten
            = TCardSet::fromCardBits(m_unbeaten.mask() | std::uint64_t(1) << (move.card - 1));
        m_attacker = seat;
        SetPhase(TPhase::Defend);
        m_allowance = std::uint8_t(Count(Defender()) - m_unbeaten.count());
        sink.Laid(seat, move.card, TLaid::Transfer);
        return;
    }
    switch (m_phase) {
    case TPhase::Add:
        BeatOff(sink);
        return;
    case TPhase::Defend:
        sink.GaveUp(seat);
        if (AttackDone())
            Take(sink);
        else
            SetPhase(TPhase::ThrowIn);
        return;
    case TPhase::ThrowIn:
        Take(sink);
        return;
    case TPhase::Lead:
    case TPhase::Over:
        return;
    }
}

// Takes cards from the top of the deck until the hand holds six or the deck is empty; the trump
// under the deck comes last, and whoever draws it is known to hold it.
template <class Sink> inline void TPlayState::Refill(TSeatNo seat, Sink& sink)
{
    constexpr int kHandSize = 6;
    TGameState& s = m_cards;
    TCardSet& hand = s.Hands[seat];
    std::uint8_t& count = s.Counts[seat];
    const int wanted = count < kHandSize ? kHandSize - count : 0;
    const int n = wanted < s.DeckCount ? wanted : s.DeckCount;
    TCardSet drawn;
    if (sink.CardByCard()) {
        for (int i = 0; i < n; ++i) {
            const TCardNo card = s.Deck[s.DeckCount];
            hand.add(card);
            drawn.add(card);
            ++count;
            --s.DeckCount;
            sink.Drawn(seat, card);
        }
    } else {
        // Every place up to the count holds a card 1..36.
        std::uint64_t bits = 0;
        for (int i = 0; i < n; ++i)
            bits |= std::uint64_t(1) << (s.Deck[s.DeckCount - i] - 1);
        drawn = TCardSet::fromCardBits(bits);
        hand = hand | drawn;
        count = std::uint8_t(count + n);
        s.DeckCount = std::uint8_t(s.DeckCount - n);
    }
    if (n > 0 && s.DeckCount == 0)
        m_known[seat].add(s.Deck[1]);
    sink.Refilled(seat, drawn);
}

// The bout is over: the attacker draws first, then the defender; `next` attacks next, unless a
// hand is empty and the game is over.
template <class Sink> void TPlayState::EndBout(TSeatNo next, Sink& sink)
{
    if (m_cards.DeckCount != 0) {
        Refill(m_attacker, sink);
        Refill(Defender(), sink);
    } else {
        // Late in the game nobody draws: most bouts end here.
        sink.Refilled(m_attacker, {});
        sink.Refilled(Defender(), {});
    }
    if (AnyHandEmpty()) {
        SetPhase(TPhase::Over);
        m_result = ResultNow();
        sink.Ended(m_result);
        return;
    }
    StartBout(next);
    sink.Started(next);
}

// The defender takes every card on the table, and is known to hold them; the attacker goes on.
template <class Sink> void TPlayState::Take(Sink& sink)
{
    const TSeatNo taker = Defender();
    const TCardSet taken = m_tableSet;
    m_cards.Hands[taker] = m_cards.Hands[taker] | taken;
    m_cards.Counts[taker] = std::uint8_t(m_cards.Counts[taker] + m_cards.TableCount);
    m_known[taker] = m_known[taker] | taken;
    ClearTable();
    sink.Taken(taker, taken);
    EndBout(m_attacker, sink);
}

// Every card on the table was beaten: they go to the discards, and the defender attacks next.
template <class Sink> void TPlayState::BeatOff(Sink& sink)
{
    const TCardSet beaten = m_tableSet;
    m_cards.Discards = m_cards.Discards | beaten;
    ClearTable();
    sink.Beaten(beaten);
    EndBout(Defender(), sink);
}
