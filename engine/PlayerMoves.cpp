#include "Game.h"

void TGame::PressActionButton()
{
    const TCommandEnd check { *this };
    // A hidden button cannot be pressed; the game's own press always comes after the button has
    // been shown.
    if (!m_actionButtonVisible || m_answer != TAnswer::None)
        return;
    switch (m_stage) {
    case TStage::Idle:
        NewGame();
        break;
    case TStage::PlayerAttacks: // every card on the table is beaten: the bout is over
        if (EndBout(false))
            Owe(TAnswer::Attack);
        break;
    case TStage::PlayerDefends: // the player takes, after the computer's throw-ins
        Owe(TAnswer::Take);
        break;
    case TStage::ComputerTakes: // the player adds no more
        ComputerTakes();
        break;
    default:
        break;
    }
}

// The rule of the stage, for every card of the hand at once. Attacking (also while the computer
// takes), any card goes on an empty table; after that its rank must already lie there (attacking
// cards, beating cards and cards added all count). Defending, the card must beat the last card
// laid. With no game running nothing can be played.
TCardSet TGame::LegalCards() const
{
    const TGameState& s = m_state;
    if (m_answer != TAnswer::None)
        return {};
    switch (m_stage) {
    case TStage::PlayerAttacks:
    case TStage::ComputerTakes:
        return s.TableCount == 0 ? s.PlayerHand : s.PlayerHand & TableRanks();
    case TStage::PlayerDefends:
        return s.PlayerHand & CardsThatBeat(s.TableCards[s.TableCount], s.TrumpCards);
    default:
        return {};
    }
}

// The card laid, giving what the computer owes it (None: refused).
inline TGame::TAnswer TGame::LayPlayerCard(int n)
{
    if (m_answer != TAnswer::None || !LegalCards().contains(n))
        return TAnswer::None;
    const TCardNo card = TCardNo(n);
    if (m_stage == TStage::PlayerDefends) {
        PutPlayerCard(card, TLay::Beat);
        return TAnswer::Attack;
    }
    const bool firstCard = m_state.TableCount == 0;
    PutPlayerCard(card, firstCard ? TLay::Lead : TLay::Add);
    return firstCard ? TAnswer::DefendFirst : TAnswer::Defend;
}

// The computer's answer to the player's card in an attack, and what follows it.
inline void TGame::AnswerAttackCard(bool firstCard)
{
    ComputerDefend();
    if (firstCard)
        ShowActionButton();
    // The player may lay no more: the button presses itself, and acts on the stage the computer's
    // answer has left (the bout beaten off, or the computer taking).
    if (m_state.AttacksLeft == 0 || m_state.PlayerCount == 0)
        PressActionButton();
}

// Owe, spelt out for the hot path of self-play.
bool TGame::PlayCard(int n)
{
    const TCommandEnd check { *this };
    const TAnswer answer = LayPlayerCard(n);
    if (answer == TAnswer::None)
        return false;
    if (DeferAnswers)
        m_answer = answer;
    else if (answer == TAnswer::Attack)
        ComputerAttack();
    else
        AnswerAttackCard(answer == TAnswer::DefendFirst);
    return true;
}

void TGame::Carry(TAnswer answer)
{
    switch (answer) {
    case TAnswer::Attack:
        ComputerAttack();
        return;
    case TAnswer::Take:
        PlayerTakes();
        return;
    case TAnswer::Defend:
    case TAnswer::DefendFirst:
        AnswerAttackCard(answer == TAnswer::DefendFirst);
        return;
    case TAnswer::None:
        return;
    }
}

// The rest of the command runs whole: nothing in it is deferred again.
void TGame::Answer()
{
    const TCommandEnd check { *this };
    const TAnswer answer = m_answer;
    m_answer = TAnswer::None;
    const bool defer = DeferAnswers;
    DeferAnswers = false;
    Carry(answer);
    DeferAnswers = defer;
}

void TGame::ShowActionButton()
{
    m_actionButtonVisible = true;
    Report(&IGameObserver::ActionButtonShown);
}

void TGame::PutPlayerCard(TCardNo card, TLay how)
{
    LayOnTable(TSide::Player, m_state.PlayerHand, m_state.PlayerCount, card);
    Report(&IGameObserver::CardLaid, TSide::Player, card, how);
    ClickSound();
}
