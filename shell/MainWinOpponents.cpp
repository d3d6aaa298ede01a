// The main window's computer opponents and the hint: who plays the computer's side, what the
// window shows while a computer thinks off its thread, and the hint's advice.
#include "MainWin.h"

#include "GameTexts.h"
#include "RowLayout.h"
#include "ui_MainFrm.h"

#include <QGuiApplication>

void TMainFrm::ChooseOpponent(TOpponent opponent)
{
    m_session.ChooseOpponent(opponent);
    m_record->OpponentChosen(opponent);
    for (QAction* item : ui->OpponentGroup->actions())
        if (item->property("Tag").toInt() == int(opponent))
            item->setChecked(true);
}

void TMainFrm::SetOpponentSeat(ISeat* seat)
{
    m_session.SetComputerSeat(seat);
}

// After a command of the game: while the computer thinks, the busy pointer shows once it has
// thought long enough to be noticed.
void TMainFrm::ShowThinking()
{
    if (Thinking())
        m_busyPointer.start();
}

void TMainFrm::ThinkingFinished()
{
    m_busyPointer.stop();
    if (m_busyPointerShown) {
        QGuiApplication::restoreOverrideCursor();
        m_busyPointerShown = false;
    }
    {
        const TSpokenCommand command(*this);
        // A computer that failed is a fault of the program: the classic computer has answered in
        // its place, and the game goes on.
        if (const std::optional<std::string> fault = m_session.PerformThought())
            qWarning("talvei: %s; the classic computer answered instead", fault->c_str());
    }
    m_session.RunWaiting();
}

void TMainFrm::ShowHint()
{
    if (m_session.Wait([this] { ShowHint(); }))
        return;
    const TSpokenCommand command(*this);
    const auto [view, move] = m_session.Hint();
    const TCardNo card = move.kind == TMoveKind::Pass ? 0 : move.card;
    // A pass with a card that could also beat is played with Shift: the hint says so.
    const GameTexts::THintPlay play = move.kind != TMoveKind::Transfer ? GameTexts::THintPlay::Play
        : view.Legal().contains(card) ? GameTexts::THintPlay::TransferWithShift
                                      : GameTexts::THintPlay::Transfer;
    if (card != 0) {
        // Lifted as by a first click, and focused: Enter or a second click plays it (a pass with
        // a card that could also beat wants Shift).
        for (int n = 1; n <= kCardCount; ++n)
            if (State().Hands[kPlayerSeat].contains(n))
                LiftCard(m_cards[size_t(n)], n == card);
        m_cards[size_t(card)]->setFocus(Qt::OtherFocusReason);
        DescribeHand();
    } else if (ui->ActionButton->isVisible()) {
        ui->ActionButton->setFocus(Qt::OtherFocusReason);
    }
    const QString advice = GameTexts::hint(view.Decision(), Stage(), card, play);
    MarkHint(card, advice);
    m_narrator.Hinted(advice);
}
