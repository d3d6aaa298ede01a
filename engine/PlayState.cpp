// The rules of the game, once. A position holds every card in exactly one place, with counts
// beside the sets; the table is a row in the order laid, with who laid each card and which lie
// unbeaten. One phase says who is asked and what a move means, and the attacker's allowance says
// how many more cards the attack may take: the defender's hand when the bout began, less the
// attacker's cards since. A bout ends by itself when the attacker may lay no more (the allowance
// spent, or its hand empty): the table is beaten off or taken as soon as nothing else can happen.
// After a bout the attacker draws first, up to six, then the defender; the side that beat the
// attack off attacks next, a side that took does not. A side left without cards ends the game.
//
// The rules are the same for both sides; only which side is which differs. What happens is told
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

bool TPlayState::Deal(const std::array<std::uint8_t, 36>& picks, TRules rules)
{
    TGameState& s = m_cards;
    Shuffle(picks, s.Deck);
    s.DeckCount = 24;
    s.PlayerCount = 6;
    s.ComputerCount = 6;
    ClearTable();
    m_known[0] = m_known[1] = {};
    s.Discards = {};
    s.TrumpCards = SuitCards(SuitOf(s.Deck[1]));
    m_rules = rules;
    m_result = TPlayResult::Drawn;

    // The player gets the six top cards, the computer the six under them. The side with the
    // lower trump moves first; a side without trumps never beats one that has them, and with none
    // on either side the player begins. (Within one suit a lower number is a lower card.)
    std::uint64_t player = 0;
    std::uint64_t computer = 0;
    for (int i = 0; i < 6; ++i) {
        player |= std::uint64_t(1) << (s.Deck[std::size_t(36 - i)] - 1);
        computer |= std::uint64_t(1) << (s.Deck[std::size_t(30 - i)] - 1);
    }
    s.PlayerHand = TCardSet::fromCardBits(player);
    s.ComputerHand = TCardSet::fromCardBits(computer);
    const TCardNo playerTrump = (s.PlayerHand & s.TrumpCards).lowest();
    const TCardNo computerTrump = (s.ComputerHand & s.TrumpCards).lowest();
    const bool playerFirst
        = computerTrump == 0 || (playerTrump != 0 && playerTrump < computerTrump);
    StartBout(playerFirst ? TSide::Player : TSide::Computer);
    return playerFirst;
}

void TPlayState::Arrange(const TGameState& cards, TCardSet byComputer, TSide attacker, TPhase phase,
    int allowance, TRules rules)
{
    m_rules = rules;
    m_cards = cards;
    m_tableSet = {};
    for (int i = 1; i <= std::min<int>(cards.TableCount, 36); ++i)
        m_tableSet.add(cards.TableCards[std::size_t(i)]);
    m_byComputer = byComputer & m_tableSet;
    m_unbeaten = {};
    if ((phase == TPhase::Defend || phase == TPhase::ThrowIn) && cards.TableCount > 0)
        m_unbeaten.add(LastCard());
    m_known[0] = m_known[1] = {};
    m_attacker = attacker;
    SetPhase(phase);
    m_allowance = std::uint8_t(allowance > 0 ? allowance : 0);
    m_result = phase == TPhase::Over ? ResultNow() : TPlayResult::Drawn;
}

TPlayState TPlayState::FromView(
    const TSeatView& view, TCardSet otherHand, const std::array<TCardNo, 37>& deck)
{
    TPlayState s;
    TGameState& c = s.m_cards;
    const TSide me = view.Side();
    s.HandRef(me) = view.Hand();
    s.CountRef(me) = std::uint8_t(view.Hand().count());
    s.HandRef(Other(me)) = otherHand;
    s.CountRef(Other(me)) = std::uint8_t(otherHand.count());
    c.TableCount = std::uint8_t(view.TableCount());
    for (int i = 0; i < view.TableCount(); ++i)
        c.TableCards[std::size_t(i + 1)] = view.TableCard(i);
    s.m_tableSet = view.Table();
    s.m_byComputer = view.TableBy(TSide::Computer);
    c.Discards = view.Discards();
    c.TrumpCards = view.Trumps();
    c.Deck = deck;
    c.DeckCount = std::uint8_t(view.DeckCount());
    s.m_known[int(Other(me))] = view.OtherKnown();
    s.m_attacker = view.Attacker();
    s.m_allowance = std::uint8_t(view.BoutAllowance());
    s.m_unbeaten = view.Unbeaten();
    s.m_rules = view.Rules();
    s.SetPhase(view.Phase());
    return s;
}

TPlayResult TPlayState::ResultNow() const
{
    const bool playerOut = m_cards.PlayerCount == 0;
    const bool computerOut = m_cards.ComputerCount == 0;
    return playerOut && computerOut ? TPlayResult::Drawn
        : computerOut               ? TPlayResult::PlayerLoses
                                    : TPlayResult::PlayerWins;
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
