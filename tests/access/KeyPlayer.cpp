/*
 * Plays the game through the window with key events alone, the way a keyboard user would. A move
 * tries the cards of the hand one after another and lets the game itself refuse the wrong ones,
 * then falls back on the action button. Whether a try counted is judged by comparing the game's
 * state with a copy taken before the first key.
 */
#include "KeyPlayer.h"

#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>

TKeyPlayer::TKeyPlayer(TMainFrm& window)
    : m_window(window)
{ }

void TKeyPlayer::Press(Qt::Key key)
{
    QWidget* focused = QApplication::focusWidget();
    // Focus may be nowhere or in another window; the key then goes to the main window itself.
    QWidget* target = focused && m_window.isAncestorOf(focused) ? focused : &m_window;
    keys << QKeySequence(key).toString();
    QTest::keyClick(target, key);
}

void TKeyPlayer::PressActionButton()
{
    const auto* button = m_window.findChild<QPushButton*>(QStringLiteral("ActionButton"));
    // The bound ends the search if Tab never reaches the button.
    for (int i = 0; i < 40 && QApplication::focusWidget() != button; ++i)
        Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
}

QString TKeyPlayer::PlayMove()
{
    const TGameState before = m_window.State();
    const TStage stage = m_window.Stage();
    if (!qobject_cast<TCardImg*>(QApplication::focusWidget()))
        Press(Qt::Key_Right);
    // One try per card held: with 6 cards, tries 0, 2 and 4 press Return, 1, 3 and 5 Enter.
    for (int tries = 0; tries < before.Counts[kPlayerSeat]; ++tries) {
        const auto* card = qobject_cast<TCardImg*>(QApplication::focusWidget());
        if (!card)
            return QStringLiteral("no card has the focus");
        // Read before the keys, which may change what the card widget shows.
        const int number = card->CardNo();
        Press(Qt::Key_Space);
        // Both Enter keys play, in turn.
        Press(tries % 2 ? Qt::Key_Enter : Qt::Key_Return);
        if (MoveDone(before, stage))
            return QStringLiteral("card %1").arg(number);
        Press(Qt::Key_Right);
    }
    PressActionButton();
    return QStringLiteral("action button");
}

// Any one difference is enough: the player's hand, the number of cards on the table, or the stage.
bool TKeyPlayer::MoveDone(const TGameState& before, TStage stage) const
{
    const TGameState& now = m_window.State();
    return now.Hands[kPlayerSeat] != before.Hands[kPlayerSeat]
        || now.TableCount != before.TableCount || m_window.Stage() != stage;
}
