#pragma once

#include <QPainter>
#include <QRect>

// One card design as the generator draws it. Rank 0 is the six and 8 the ace; suit 0 hearts,
// 1 diamonds, 2 clubs, 3 spades, the order of the rows of a face sheet. The painter is clipped
// to the cell; the corners outside the card's outline are cut away afterwards, so a design may
// paint over them.
class CardDeck
{
public:
    virtual ~CardDeck() = default;
    virtual void paintFace(QPainter& painter, QRect cell, int rank, int suit) = 0;
    virtual void paintBack(QPainter& painter, QRect cell) = 0;
};
