// The main window for a player who uses the keyboard or a screen reader: Enter on the action
// button, Left and Right along the hand, the focus when a control leaves, the table in words and
// the news of every command.
#include "MainWin.h"

#include "Announcer.h"
#include "GameTexts.h"
#include "RowLayout.h"
#include "ui_MainFrm.h"

#include <QKeyEvent>
#include <QShortcut>

#include <vector>

TMainFrm::TSpokenCommand::TSpokenCommand(TMainFrm& window)
    : m_window(window)
{
    ++m_window.m_commandDepth;
}

TMainFrm::TSpokenCommand::~TSpokenCommand()
{
    if (--m_window.m_commandDepth == 0)
        m_window.Publish();
}

void TMainFrm::SetUpAccessibility()
{
    m_announcer = new TAnnouncer(ui->ClientArea);
    m_announcer->show();
    // A plain push button clicks on Enter only in a dialog; Left and Right would move the focus
    // to the next control of the window.
    ui->ActionButton->installEventFilter(this);
    // A key of the window, not a menu item: the menu stays as it is.
    auto* readTable = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(readTable, &QShortcut::activated, this, &TMainFrm::ReadTable);
}

void TMainFrm::ReadTable()
{
    ui->ClientArea->DescribeAgain();
    m_announcer->Announce(m_narrator.TableDescription());
}

// Keys the focused control leaves to the window: from the table (or nothing focused) and from a
// card, Left and Right.
void TMainFrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        MoveFocusAlongHand(event->key() == Qt::Key_Right ? 1 : -1);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TMainFrm::ActionButtonKeyPress(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!key->isAutoRepeat())
            ui->ActionButton->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        MoveFocusAlongHand(key->key() == Qt::Key_Right ? 1 : -1);
        return true;
    default:
        return false;
    }
}

// Along the hand in its row order, round from one end to the other. From outside the hand, Right
// goes to the first card and Left to the last.
void TMainFrm::MoveFocusAlongHand(int step)
{
    std::vector<TCardImg*> hand; // the row lies in ascending card number
    for (int n = 1; n <= kCardCount; ++n)
        if (State().Hands[kPlayerSeat].contains(n) && !m_cards[size_t(n)]->isHidden())
            hand.push_back(m_cards[size_t(n)]);
    if (hand.empty())
        return;
    const int count = int(hand.size());
    int next = step > 0 ? 0 : count - 1;
    for (int i = 0; i < count; ++i)
        if (hand[size_t(i)]->hasFocus())
            next = (i + step + count) % count;
    hand[size_t(next)]->setFocus(Qt::OtherFocusReason);
}

// A control about to be hidden hands the focus to the table, as the desktop does when the focused
// control disappears; Qt would pass it on to the next card, which would then show a focus frame
// the player never chose.
void TMainFrm::FocusTable()
{
    ui->ClientArea->setFocus(Qt::OtherFocusReason);
}

// A lifted card says so; the others say nothing beyond their names.
void TMainFrm::DescribeHand()
{
    for (int n = 1; n <= kCardCount; ++n) {
        TCardImg* card = m_cards[size_t(n)];
        const bool lifted = !card->isHidden() && IsLifted(card);
        const QString description = lifted ? GameTexts::lifted(TCardNo(n)) : QString();
        if (card->accessibleDescription() != description)
            card->setAccessibleDescription(description);
    }
}

// The table's description follows every change at once outside a command, and at the end of one;
// the news of the command go out with it.
void TMainFrm::Publish()
{
    if (m_commandDepth > 0)
        return;
    ui->ClientArea->SetDescription(m_narrator.TableDescription());
    const QString news = m_narrator.TakeNews();
    if (!news.isEmpty())
        m_announcer->Announce(news);
}
