// The hint as a sighted player sees it: the suggested card, or the action button, wears the hint's
// band, and the message panel shows the advice in place of its own text until the next move.
#include "MainWin.h"

#include "HintFrame.h"
#include "ui_MainFrm.h"

void TMainFrm::MarkHint(TCardNo card, const QString& advice)
{
    ClearHint();
    if (card != 0) {
        m_cards[size_t(card)]->SetHinted(true);
        m_hintedCard = card;
    } else if (ui->ActionButton->isVisible()) {
        if (!m_hintFrame)
            m_hintFrame = new THintFrame(ui->ClientArea);
        m_hintFrame->Surround(ui->ActionButton->geometry());
    }
    ui->MessagePanel->ShowNotice(advice);
}

void TMainFrm::ClearHint()
{
    if (m_hintedCard != 0)
        m_cards[size_t(m_hintedCard)]->SetHinted(false);
    m_hintedCard = 0;
    if (m_hintFrame)
        m_hintFrame->hide();
    ui->MessagePanel->ShowNotice({});
}

bool TMainFrm::ButtonHinted() const
{
    return m_hintFrame && !m_hintFrame->isHidden();
}
