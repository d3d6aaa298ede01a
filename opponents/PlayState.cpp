/*
 * Carries a position through its bouts as a state machine. Play lays a card or takes 0 as a pass
 * for the side the phase names, and its helpers choose the next phase or close the bout. EndBout
 * clears the table, refills the hands and decides whether the game is over; Settle then plays
 * forced passes by calling Play again. FromView sets up the start without settling it.
 */
#include "PlayState.h"

namespace {
constexpr int kHandSize = 6;
constexpr TSide P = TSide::Player;
constexpr TSide C = TSide::Computer;
} // namespace

TPlayState TPlayState::FromView(
    const TSeatView& view, TCardSet otherHand, const std::array<TCardNo, 37>& deck)
{
    TPlayState s;
    const TSide me = view.Side();
    s.m_hand[int(me)] = view.Hand();
    s.m_hand[int(Other(me))] = otherHand;
    s.m_table = view.Table();
    s.m_last = view.TableCount() > 0 ? view.TableCard(view.TableCount() - 1) : 0;
    s.m_trumps = view.Trumps();
    s.m_deck = deck;
    s.m_deckCount = std::uint8_t(view.DeckCount());
    const bool player = me == P;
    switch (view.Decision()) {
    case TDecision::Lead:
        s.m_phase = player ? TPlayPhase::PlayerLead : TPlayPhase::ComputerLead;
        break;
    case TDecision::Add:
        s.m_phase = player ? TPlayPhase::PlayerAdd : TPlayPhase::ComputerAdd;
        break;
    case TDecision::Defend:
        s.m_phase = player ? TPlayPhase::PlayerDefend : TPlayPhase::ComputerDefend;
        break;
    case TDecision::ThrowIn:
        s.m_phase = player ? TPlayPhase::PlayerThrowIn : TPlayPhase::ComputerThrowIn;
        break;
    case TDecision::None:
        s.m_phase = TPlayPhase::Over;
        break;
    }
    // Limits not filled here are set before they are read: m_throwInsLeft when the player passes
    // in defence, m_attacksLeft when StartPlayerAttack opens his next attack.
    if (player) {
        s.m_attacksLeft = std::uint8_t(view.Allowance());
    } else if (s.m_phase == TPlayPhase::ComputerThrowIn) {
        s.m_throwInsLeft = std::uint8_t(view.Allowance());
    } else if (s.m_phase == TPlayPhase::ComputerDefend) {
        // The player may lay as many cards as the computer held when the bout began: its hand
        // now and its beating cards, less the player's cards laid (the last one included).
        const int left = view.Hand().count() + view.TableBy(C).count() - view.TableBy(P).count();
        // With 5 cards in hand, 1 beating card and 2 player's cards laid, 5 + 1 - 2 = 4 more may
        // come.
        s.m_attacksLeft = std::uint8_t(left > 0 ? left : 0);
    }
    return s;
}

TSide TPlayState::ToMove() const
{
    switch (m_phase) {
    case TPlayPhase::ComputerDefend:
    case TPlayPhase::ComputerLead:
    case TPlayPhase::ComputerAdd:
    case TPlayPhase::ComputerThrowIn:
        return C;
    default:
        return P;
    }
}

TDecision TPlayState::Decision() const
{
    switch (m_phase) {
    case TPlayPhase::PlayerLead:
    case TPlayPhase::ComputerLead:
        return TDecision::Lead;
    case TPlayPhase::PlayerAdd:
    case TPlayPhase::ComputerAdd:
        return TDecision::Add;
    case TPlayPhase::ComputerDefend:
    case TPlayPhase::PlayerDefend:
        return TDecision::Defend;
    case TPlayPhase::PlayerThrowIn:
    case TPlayPhase::ComputerThrowIn:
        return TDecision::ThrowIn;
    case TPlayPhase::Over:
        break;
    }
    return TDecision::None;
}

TCardSet TPlayState::Legal() const
{
    switch (m_phase) {
    case TPlayPhase::PlayerLead:
        return m_hand[int(P)];
    case TPlayPhase::ComputerLead:
        return m_hand[int(C)];
    case TPlayPhase::PlayerAdd:
    case TPlayPhase::PlayerThrowIn:
        return m_hand[int(P)] & SameRanks(m_table);
    case TPlayPhase::ComputerAdd:
    case TPlayPhase::ComputerThrowIn:
        return m_hand[int(C)] & SameRanks(m_table);
    case TPlayPhase::ComputerDefend:
        // Earlier attack cards are beaten by now, so the last card alone decides what may answer.
        return m_hand[int(C)] & CardsThatBeat(m_last, m_trumps);
    case TPlayPhase::PlayerDefend:
        return m_hand[int(P)] & CardsThatBeat(m_last, m_trumps);
    case TPlayPhase::Over:
        break;
    }
    return {};
}

bool TPlayState::CanPass() const
{
    return m_phase != TPlayPhase::PlayerLead && m_phase != TPlayPhase::ComputerLead
        && m_phase != TPlayPhase::Over;
}

void TPlayState::Lay(TSide side, TCardNo card)
{
    m_hand[int(side)].remove(card);
    m_table.add(card);
    m_last = card;
}

void TPlayState::Refill(TSide side)
{
    TCardSet& hand = m_hand[int(side)];
    // Drawing runs from the highest index down, so the trump at deck[1] goes last. A hand of 4
    // with 3 cards in the deck takes deck[3] and deck[2]; a hand of 6 or more takes none.
    for (int n = hand.count(); n < kHandSize && m_deckCount > 0; ++n)
        hand.add(m_deck[m_deckCount--]);
}

bool TPlayState::EndBout(TSide firstToDraw)
{
    m_table = {};
    m_last = 0;
    Refill(firstToDraw);
    Refill(Other(firstToDraw));
    // Tested after the refill: a hand still empty here means the deck has run out too.
    const bool playerOut = m_hand[int(P)].empty();
    const bool computerOut = m_hand[int(C)].empty();
    if (!playerOut && !computerOut)
        return true;
    m_phase = TPlayPhase::Over;
    m_result = playerOut && computerOut ? TPlayResult::Drawn
        : computerOut                   ? TPlayResult::PlayerLoses
                                        : TPlayResult::PlayerWins;
    return false;
}

void TPlayState::StartPlayerAttack()
{
    // Counted after the refill. Once the player's cards are all beaten, this limit has shrunk as
    // far as the computer's hand, so a limit of 0 also tells that the computer has no cards left.
    m_attacksLeft = std::uint8_t(Count(C));
    m_phase = TPlayPhase::PlayerLead;
}

// Every card on the table was beaten: the attacker's side draws first, the defender attacks.
void TPlayState::BeatenOff(TSide attacker)
{
    // On false the phase is already Over and must not be overwritten with a new lead.
    if (!EndBout(attacker))
        return;
    if (attacker == P)
        m_phase = TPlayPhase::ComputerLead;
    else
        StartPlayerAttack();
}

void TPlayState::PlayerTakes()
{
    // The table has to join the hand before EndBout clears it, or the cards would be lost. The
    // side that takes loses its attack: the computer draws first and leads again.
    m_hand[int(P)] = m_hand[int(P)] | m_table;
    if (EndBout(C))
        m_phase = TPlayPhase::ComputerLead;
}

void TPlayState::ComputerTakes()
{
    m_hand[int(C)] = m_hand[int(C)] | m_table;
    if (EndBout(P))
        StartPlayerAttack();
}

// The player has laid a card in his attack; the button presses itself once he may lay no more.
void TPlayState::AfterPlayerCard()
{
    if (m_attacksLeft > 0)
        --m_attacksLeft;
    // A computer that is taking gives no more answers, so the player keeps the move until his
    // limit or his hand runs out.
    if (m_phase == TPlayPhase::PlayerThrowIn) {
        if (m_attacksLeft == 0 || m_hand[int(P)].empty())
            ComputerTakes();
        return;
    }
    m_phase = TPlayPhase::ComputerDefend;
}

void TPlayState::AfterComputerAnswer()
{
    // Reached after a beat and after a pass alike; the phase tells them apart. With no further
    // card possible, the bout ends here without asking the player.
    const bool done = m_attacksLeft == 0 || m_hand[int(P)].empty();
    if (m_phase == TPlayPhase::PlayerThrowIn) {
        if (done)
            ComputerTakes();
    } else if (done) {
        BeatenOff(P);
    } else {
        m_phase = TPlayPhase::PlayerAdd;
    }
}

void TPlayState::Play(TCardNo card)
{
    switch (m_phase) {
    case TPlayPhase::PlayerLead:
    case TPlayPhase::PlayerAdd:
    case TPlayPhase::PlayerThrowIn:
        if (card == 0) {
            if (m_phase == TPlayPhase::PlayerAdd)
                BeatenOff(P);
            else
                ComputerTakes();
            break;
        }
        Lay(P, card);
        AfterPlayerCard();
        break;
    case TPlayPhase::ComputerDefend:
        if (card == 0)
            m_phase = TPlayPhase::PlayerThrowIn;
        else
            Lay(C, card);
        AfterComputerAnswer();
        break;
    case TPlayPhase::ComputerLead:
        Lay(C, card);
        m_phase = TPlayPhase::PlayerDefend;
        break;
    case TPlayPhase::PlayerDefend:
        if (card == 0) {
            // The unbeaten card already uses up one of the player's cards: holding 4, he can be
            // thrown 3 more; holding 1, he takes at once. The phase is set first because
            // PlayerTakes replaces it.
            m_throwInsLeft = std::uint8_t(Count(P) - 1);
            m_phase = TPlayPhase::ComputerThrowIn;
            if (m_throwInsLeft == 0)
                PlayerTakes();
            break;
        }
        Lay(P, card);
        // An empty hand on either side closes the bout, but the game goes on if the refill gives
        // both sides cards.
        if (m_hand[int(P)].empty() || m_hand[int(C)].empty())
            BeatenOff(C);
        else
            m_phase = TPlayPhase::ComputerAdd;
        break;
    case TPlayPhase::ComputerAdd:
        if (card == 0) {
            BeatenOff(C);
            break;
        }
        Lay(C, card);
        m_phase = TPlayPhase::PlayerDefend;
        break;
    case TPlayPhase::ComputerThrowIn:
        if (card == 0) {
            PlayerTakes();
            break;
        }
        Lay(C, card);
        // If the computer runs out of cards before the limit does, Settle finds nothing to lay and
        // passes for it, which also ends in PlayerTakes.
        if (--m_throwInsLeft == 0)
            PlayerTakes();
        break;
    case TPlayPhase::Over:
        return;
    }
    Settle();
}

// A decision with no card to lay is a pass; it is taken at once.
void TPlayState::Settle()
{
    // A lead cannot be passed, so the chain stops there or at Over. For example, a computer that
    // cannot beat passes, a player with no matching rank passes too, the computer takes, and the
    // player's new lead ends the loop.
    while (CanPass() && Legal().empty())
        Play(0);
}

TPlayState::TKey TPlayState::Key() const
{
    // Outside defence the last card has no effect on what follows, so it is left out and positions
    // differing in it alone share a key.
    const bool defending
        = m_phase == TPlayPhase::ComputerDefend || m_phase == TPlayPhase::PlayerDefend;
    int limit = 0;
    if (m_phase == TPlayPhase::ComputerThrowIn)
        limit = m_throwInsLeft;
    else if (m_phase <= TPlayPhase::PlayerThrowIn)
        limit = m_attacksLeft;
    const std::uint64_t last = defending ? m_last : 0;
    // The fields must not overlap: hand below bit 36, last card from 36, deck count from 42, phase
    // from 48 in four bits (Over is 8), limit from 52 in six, suit from 58.
    return { m_hand[int(P)].mask() | last << 36 | std::uint64_t(m_deckCount) << 42
            | std::uint64_t(m_phase) << 48 | std::uint64_t(limit & 63) << 52
            | std::uint64_t(SuitOf(m_trumps.lowest())) << 58,
        m_hand[int(C)].mask(), m_table.mask() };
}
