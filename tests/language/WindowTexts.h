#pragma once

#include "MainWin.h"

#include <QString>
#include <QStringList>

// Every text the main window shows or says at a moment, each as "where: text": its caption, the
// menus and their items, the panel and the button, each control's accessible name and
// description, the last news told to a screen reader, and the tooltips of the table (on a grid of
// points), the panel and the cards of the hand. Games are played through the window by keys, and
// the texts taken after every move.
class TWindowTexts
{
public:
    explicit TWindowTexts(TMainFrm& window);

    // The texts of the window as it is now.
    void Take(const QString& moment);
    // The texts of any other window (the discards, the About box): its title, its labels and
    // buttons, and each part's accessible name and description.
    void TakeWindow(QWidget& other, const QString& moment);
    // Whole games from "Старт" to their end, by keys, with the texts taken after every move;
    // false when a game does not start or does not end.
    bool PlayGames(int games);

    QStringList texts;

private:
    void Add(const QString& where, const QString& text);
    void TakeTooltips(const QString& moment);

    TMainFrm& m_window;
};
