// The main window's computer opponents and the hint: who plays the computer's side, how a
// computer that thinks decides off the window's thread, and what the player's commands do
// meanwhile.
#include "MainWin.h"

#include "GameTexts.h"
#include "RowLayout.h"
#include "ui_MainFrm.h"

#include <QGuiApplication>

void TMainFrm::ChooseOpponent(TOpponent opponent)
{
    SetOpponentSeat(m_opponents.Seat(opponent));
    m_record->OpponentChosen(opponent);
    for (QAction* item : ui->OpponentGroup->actions())
        if (item->property("Tag").toInt() == int(opponent))
            item->setChecked(true);
}

void TMainFrm::SetOpponentSeat(ISeat* seat)
{
    m_opponentSeat = seat;
    // While the computer thinks, the game keeps its seat; the new one is seated once the move
    // in hand is made.
    if (Thinking())
        return;
    // The classic computer answers within the command; a seat that thinks is given the time.
    m_game.DeferAnswers = seat != nullptr;
    if (seat)
        m_game.SetComputer(*seat);
    else
        m_game.SetClassicComputer();
}

void TMainFrm::ThinkIfOwed()
{
    if (!m_game.AnswerPending())
        return;
    if (!m_opponentSeat) {
        m_game.Answer();
        return;
    }
    m_thinking.Rehearse(m_game, *m_opponentSeat);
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
        m_thinking.Perform(m_game);
        SetOpponentSeat(m_opponentSeat);
    }
    RunDeferredCommands();
}

bool TMainFrm::DeferWhileThinking(std::function<void()> command)
{
    if (!Thinking())
        return false;
    m_deferred.push_back(std::move(command));
    return true;
}

// Each waiting command runs against the game as the computer's move has left it, as if the
// player had given it just after seeing that move; one that sets the computer thinking again
// keeps the rest waiting.
void TMainFrm::RunDeferredCommands()
{
    while (!m_deferred.empty() && !Thinking()) {
        const std::function<void()> next = std::move(m_deferred.front());
        m_deferred.pop_front();
        next();
    }
}

TSearchSeat& TMainFrm::HintSeat()
{
    if (!m_hintSeat)
        m_hintSeat = std::make_unique<TSearchSeat>(TSearchBudget::Strong(), m_random.Hint);
    return *m_hintSeat;
}

void TMainFrm::ShowHint()
{
    if (DeferWhileThinking([this] { ShowHint(); }))
        return;
    const TSpokenCommand command(*this);
    const TSeatView view = m_game.PlayerView();
    const TMove move
        = view.Decision() == TDecision::None ? TMove::Pass() : HintSeat().DecideMove(view);
    const TCardNo card = move.kind == TMoveKind::Pass ? 0 : move.card;
    // A pass with a card that could also beat is played with Shift: the hint says so.
    const GameTexts::THintPlay play = move.kind != TMoveKind::Transfer ? GameTexts::THintPlay::Play
        : view.Legal().contains(card) ? GameTexts::THintPlay::PassOnWithShift
                                      : GameTexts::THintPlay::PassOn;
    if (card != 0) {
        // Lifted as by a first click, and focused: Enter or a second click plays it (a pass with
        // a card that could also beat wants Shift).
        for (int n = 1; n <= kCardCount; ++n)
            if (State().PlayerHand.contains(n))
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
