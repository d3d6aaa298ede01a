#pragma once

#include "CardDeck.h"

#include <QString>
#include <QSvgRenderer>

// A design rendered from one of KDE's SVG card decks (elements named "6_heart" ... "king_spade",
// "1_club" for the ace, and "back"). Each card is rendered a little larger than the cell, so the
// deck's own rounded border falls outside the cut and our outline replaces it.
class SvgDeck : public CardDeck
{
public:
    SvgDeck(const QString& file, qreal bleed);

    void paintFace(QPainter& painter, QRect cell, int rank, int suit) override;
    void paintBack(QPainter& painter, QRect cell) override;

    static QString elementId(int rank, int suit);

private:
    void render(QPainter& painter, QRect cell, const QString& id);

    QSvgRenderer m_renderer;
    qreal m_bleed;
};
