#pragma once

#include "GameTexts.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <vector>

class TCardPictures;
class TGame;
class TTablePicture;
class TWindowScale;

// The tooltips of the table and the message panel: what the pointer rests on in the table
// picture, and what the panel's stage asks of the player. It filters the two widgets' tooltip
// events and takes nothing else from them.
class TTableTips : public QObject
{
    Q_OBJECT

public:
    // The sources of the texts: the game, the picture on the table and the design it is drawn
    // with, the scale it is shown at, and the cards in play as the window reads them.
    struct TSources
    {
        const TGame& game;
        const TTablePicture& picture;
        const TCardPictures& cards;
        const TWindowScale& scale;
        std::function<std::vector<TTableCard>()> tableRows;
    };

    TTableTips(QWidget& table, QWidget& panel, TSources sources);

    // What the pointer rests on at `point` of the table at 100 %, while the picture shows a game:
    // a card in play, the deck and the trump, or the computer's hand; empty elsewhere.
    QString TableTip(QPoint point) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_table;
    QWidget& m_panel;
    TSources m_sources;
};
