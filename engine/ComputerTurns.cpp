// The computer's turns: the game asks the computer's seat for each move, from the computer's view,
// and carries it out. A move the rules refuse is the seat's fault, never skipped in silence.
#include "Game.h"

#include <stdexcept>

// The classic rules read only the computer's hand, the trumps and the table, all in its view;
// asked directly they cost no view on the self-play's hot path. Any other seat gets the view.
inline TCardNo TGame::AskComputer(TDecision decision, TCardSet legal, bool canPass, int allowance)
{
    const TCardNo card = m_computer == &m_classic
        ? TClassicRules::Decide(decision, m_state.ComputerHand, m_state.TrumpCards, m_tableSet,
            m_state.TableCards[m_state.TableCount])
        : AskSeat(decision, legal, canPass, allowance);
    if (card == 0 ? !canPass : !legal.contains(card)) [[unlikely]]
        RefuseSeatMove();
    return card;
}

TCardNo TGame::AskSeat(TDecision decision, TCardSet legal, bool canPass, int allowance)
{
    TSeatView view = ViewFor(TSide::Computer);
    view.m_decision = decision;
    view.m_legal = legal;
    view.m_canPass = canPass;
    view.m_allowance = std::uint8_t(allowance);
    return m_computer->Decide(view);
}

void TGame::RefuseSeatMove()
{
    throw std::logic_error("the computer's seat chose a move the rules refuse");
}

void TGame::ComputerAttack()
{
    TGameState& s = m_state;
    if (s.PlayerCount == 0 || s.ComputerCount == 0) {
        FinishDefence();
        return;
    }
    // The computer may go on while the player has a card to beat its card with.
    if (s.TableCount == 0) {
        SetStage(TStage::PlayerDefends);
        PutComputerCard(
            AskComputer(TDecision::Lead, s.ComputerHand, false, s.PlayerCount), TLay::Lead);
        return;
    }
    const TCardNo next
        = AskComputer(TDecision::Add, s.ComputerHand & TableRanks(), true, s.PlayerCount);
    if (next == 0)
        FinishDefence();
    else
        PutComputerCard(next, TLay::Add);
}

void TGame::PutComputerCard(TCardNo card, TLay how)
{
    LayOnTable(TSide::Computer, m_state.ComputerHand, m_state.ComputerCount, card);
    Report(&IGameObserver::CardLaid, TSide::Computer, card, how);
    ClickSound();
}

void TGame::FinishDefence()
{
    if (EndBout(true))
        SetStage(TStage::PlayerAttacks);
}

void TGame::ComputerDefend()
{
    TGameState& s = m_state;
    if (s.AttacksLeft > 0)
        --s.AttacksLeft;
    if (m_stage == TStage::ComputerTakes)
        return; // already taking: the card just lies on the table
    const TCardNo attacker = s.TableCards[s.TableCount];
    const TCardNo card = AskComputer(
        TDecision::Defend, s.ComputerHand & CardsThatBeat(attacker, s.TrumpCards), true, 1);
    if (card == 0) {
        SetStage(TStage::ComputerTakes);
        return;
    }
    PutComputerCard(card, TLay::Beat);
}

// Every card on the table goes into one hand, and the taker is known to hold them. Nothing is
// repainted: the refill that follows shows the table empty.
void TGame::TakeTable(TSide side, TCardSet& hand, std::uint8_t& count, TCardSet thrownIn)
{
    const TCardSet taken = m_tableSet;
    hand = hand | taken;
    count = std::uint8_t(count + m_state.TableCount);
    m_known[int(side)] = m_known[int(side)] | taken;
    ClearTable();
    Report(&IGameObserver::TableTaken, side, taken, thrownIn);
}

// The player takes; first the computer throws in what it likes of the ranks on the table, up to
// one card fewer than the player holds.
void TGame::PlayerTakes()
{
    TGameState& s = m_state;
    TCardSet thrownIn;
    for (int left = s.PlayerCount - 1; left > 0; --left) {
        const TCardNo card
            = AskComputer(TDecision::ThrowIn, s.ComputerHand & TableRanks(), true, left);
        if (card == 0)
            break;
        LayOnTable(TSide::Computer, s.ComputerHand, s.ComputerCount, card);
        thrownIn.add(card);
    }
    TakeTable(TSide::Player, s.PlayerHand, s.PlayerCount, thrownIn);
    Cue(TCue::PlayerTakes, TCueMode::Sync);
    if (EndBout(true))
        ComputerAttack();
}

void TGame::ComputerTakes()
{
    TGameState& s = m_state;
    TakeTable(TSide::Computer, s.ComputerHand, s.ComputerCount, {});
    Cue(TCue::ComputerTakes, TCueMode::Sync);
    if (EndBout(false))
        SetStage(TStage::PlayerAttacks);
}
