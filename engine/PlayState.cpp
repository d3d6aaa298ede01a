// The rules of the game, once. A position holds every card in exactly one place, with counts
// beside the sets; the table is a row in the order laid, with who laid each card and which lie
// unbeaten. One phase says who is asked and what a move means, and the attacker's allowance says
// how many more cards the attack may take: the defender's hand when the bout began, less the
// attacker's cards since. A bout ends by itself when the attacker may lay no more (the allowance
// spent, or its hand empty): the table is beaten off or taken as soon as nothing else can happen.
// After a bout the attacker draws first, up to six, then the defender; the seat that beat the
// attack off attacks next, a seat that took does not. A seat left without cards ends the game.
//
// The rules are the same for every seat; seats are known by number alone. What happens is told
// to a sink chosen at compile time (TNullSink for none), so that the search's play-outs pay
// nothing for it; the game's commands turn the events into reports.
#include "PlayStateMoves.h"

#include <algorithm>

namespace {

// The shuffle: the deck starts sorted, 1 at position 1 up to 36 at position 36. For k = 36 down
// to 1 the card at position p = picks[36 - k] + 1 of positions 1..k is taken out, the cards above
// it close the gap, and it goes to position k, where it stays. Every order is equally likely.
void Shuffle(const std::array<std::uint8_t, 36>& picks, std::array<TCardNo, 37>& deck)
{
    for (int i = 1; i <= 36; ++i)
        deck[std::size_t(i)] = TCardNo(i);
    for (int k = 36; k >= 1; --k) {
        const auto p = std::size_t(picks[std::size_t(36 - k)] + 1);
        const TCardNo card = deck[p];
        std::copy(deck.begin() + std::ptrdiff_t(p) + 1, deck.begin() + k + 1,
            deck.begin() + std::ptrdiff_t(p));
        deck[std::size_t(k)] = card;
    }
}

} // namespace

TSeatNo TPlayState::Deal(const std::array<std::uint8_t, 36>& picks, TRules rules)
{
    TGameState& s = m_cards;
    Shuffle(picks, s.Deck);
    m_rules = rules;
    const int seats = rules.Seats();
    s.DeckCount = std::uint8_t(36 - 6 * seats);
    ClearTable();
    m_known = {};
    s.Discards = {};
    s.TrumpCards = SuitCards(SuitOf(s.Deck[1]));
    m_result = {};

    // Seat 0 gets the six top cards, the next seat the six under them, and so on. The seat with
    // the lowest trump moves first; a seat without trumps never beats one that has them, and with
    // none anywhere seat 0 begins. (Within one suit a lower number is a lower card.)
    TSeatNo first {};
    TCardNo firstTrump = 0;
    for (int i = 0; i < seats; ++i) {
        const TSeatNo seat = TSeatNo(i);
        std::uint64_t bits = 0;
        for (int j = 0; j < 6; ++j)
            bits |= std::uint64_t(1) << (s.Deck[std::size_t(36 - 6 * i - j)] - 1);
        s.Hands[seat] = TCardSet::fromCardBits(bits);
        s.Counts[seat] = 6;
        const TCardNo trump = (s.Hands[seat] & s.TrumpCards).lowest();
        if (trump != 0 && (firstTrump == 0 || trump < firstTrump)) {
            first = seat;
            firstTrump = trump;
        }
    }
    StartBout(first);
    return first;
}

void TPlayState::Arrange(const TGameState& cards, TPerSeat<TCardSet> tableBy, TSeatNo attacker,
    TPhase phase, int allowance, TRules rules)
{
    m_rules = rules;
    m_cards = cards;
    m_tableSet = {};
    for (int i = 1; i <= std::min<int>(cards.TableCount, 36); ++i)
        m_tableSet.add(cards.TableCards[std::size_t(i)]);
    for (TCardSet& laid : tableBy.at)
        laid = laid & m_tableSet;
    m_tableBy = tableBy;
    m_unbeaten = {};
    if ((phase == TPhase::Defend || phase == TPhase::ThrowIn) && cards.TableCount > 0)
        m_unbeaten.add(LastCard());
    m_known = {};
    m_attacker = attacker;
    SetPhase(phase);
    m_allowance = std::uint8_t(allowance > 0 ? allowance : 0);
    m_result = phase == TPhase::Over ? ResultNow() : TPlayResult {};
}

TPlayState TPlayState::FromView(
    const TSeatView& view, const TPerSeat<TCardSet>& hands, const std::array<TCardNo, 37>& deck)
{
    TPlayState s;
    TGameState& c = s.m_cards;
    s.m_rules = view.Rules();
    const TSeatNo me = view.Seat();
    for (int i = 0; i < s.m_rules.Seats(); ++i) {
        const TSeatNo seat = TSeatNo(i);
        c.Hands[seat] = seat == me ? view.Hand() : hands[seat];
        c.Counts[seat] = std::uint8_t(c.Hands[seat].count());
        s.m_known[seat] = view.Known(seat);
        s.m_tableBy[seat] = view.TableBy(seat);
    }
    c.TableCount = std::uint8_t(view.TableCount());
    for (int i = 0; i < view.TableCount(); ++i)
        c.TableCards[std::size_t(i + 1)] = view.TableCard(i);
    s.m_tableSet = view.Table();
    c.Discards = view.Discards();
    c.TrumpCards = view.Trumps();
    c.Deck = deck;
    c.DeckCount = std::uint8_t(view.DeckCount());
    s.m_attacker = view.Attacker();
    s.m_allowance = std::uint8_t(view.BoutAllowance());
    s.m_unbeaten = view.Unbeaten();
    s.SetPhase(view.Phase());
    return s;
}

// The seat still holding cards loses; when none does, the game is drawn.
TPlayResult TPlayState::ResultNow() const
{
    for (int i = 0; i < m_rules.Seats(); ++i)
        if (m_cards.Counts[TSeatNo(i)] != 0)
            return TPlayResult::LostBy(TSeatNo(i));
    return TPlayResult::Draw();
}

void TPlayState::Play(TMove move)
{
    TNullSink none;
    Play(move, none);
}

void TPlayState::Step(TCardNo code)
{
    Play(TMove::Of(code));
    while (CanPass() && Legal().empty() && Transfers().empty())
        Play(TMove::Pass());
}
