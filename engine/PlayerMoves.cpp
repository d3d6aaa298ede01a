#include "Game.h"

void TGame::OkBtnClick()
{
    const TCommandEnd check { *this };
    // A hidden button cannot be pressed; the game's own press always comes after the button has
    // been shown.
    if (!m_okVisible)
        return;
    switch (m_stage) {
    case TStage::stIdle:
        NewGame();
        break;
    case TStage::stPlayerAttacks: // "Бито": every card on the table is beaten
        if (EndBout(false))
            ComputerAttack();
        break;
    case TStage::stPlayerDefends: // "Беру"
        PlayerTakes();
        break;
    case TStage::stComputerTakes: // "Всё, нету..."
        ComputerTakes();
        break;
    default:
        break;
    }
}

// An attacking card is free on an empty table; after that its rank must already lie there
// (attacking cards, beating cards and cards added all count).
bool TGame::AttackingCardAllowed(TCardNo card) const
{
    if (m_state.TableCount == 0)
        return true;
    const TCardSet rank = SameRank(card);
    for (int j = 1; j <= m_state.TableCount; ++j)
        if (rank.contains(m_state.TableCards[j]))
            return true;
    return false;
}

bool TGame::PlayCard(int n)
{
    const TCommandEnd check { *this };
    if (!m_state.PlayerHand.contains(n))
        return false;
    const TCardNo card = TCardNo(n);
    switch (m_stage) {
    case TStage::stPlayerAttacks:
    case TStage::stComputerTakes: {
        if (!AttackingCardAllowed(card))
            return false;
        const bool firstCard = m_state.TableCount == 0;
        PutPlayerCard(card);
        ComputerDefend();
        if (firstCard)
            ShowOkButton();
        // The player may lay no more: the button presses itself, and acts on the stage the
        // computer's answer has left ("Бито" or "Всё, нету...").
        if (m_state.AttacksLeft == 0 || m_state.PlayerCount == 0)
            OkBtnClick();
        return true;
    }
    case TStage::stPlayerDefends:
        if (!Beats(card, m_state.TableCards[m_state.TableCount], m_state.TrumpCards))
            return false;
        PutPlayerCard(card);
        ComputerAttack();
        return true;
    default:
        return false;
    }
}

void TGame::ShowOkButton()
{
    m_okVisible = true;
    m_observer.ShowOkButton();
}

// A card leaves a hand for the table; the count beside the hand follows in the same step.
void TGame::LayOnTable(TCardSet& hand, std::uint8_t& count, TCardNo card)
{
    hand.remove(card);
    --count;
    m_state.TableCards[++m_state.TableCount] = card;
}

void TGame::PutPlayerCard(TCardNo card)
{
    LayOnTable(m_state.PlayerHand, m_state.PlayerCount, card);
    m_observer.LayoutPlayerHand();
    m_observer.RedrawTable();
    ClickSound();
}
