#pragma once

#include "MainWin.h"

#include <QString>
#include <QStringList>

// A player who does not see the table and uses the keys alone, one key at a time to whatever has
// the focus, as the keyboard delivers them. A move: Right brings the focus into the hand, Space
// lifts the card, Enter plays it; a card the rule refuses stays where it is and Right moves on;
// when no card is taken, Tab reaches the action button and Enter presses it.
class TKeyPlayer
{
public:
    explicit TKeyPlayer(TMainFrm& window);

    // The key goes to the focused control, or to the window when nothing has the focus.
    void Press(Qt::Key key);
    // Tab until the action button has the focus, then Enter: "Старт" deals.
    void PressActionButton();
    // One move of the running game; returns what was done, for messages.
    QString PlayMove();

    // Every key pressed so far, for messages.
    QStringList keys;

private:
    bool MoveDone(const TGameState& before, TStage stage) const;

    TMainFrm& m_window;
};
