#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// A jack, queen or king as a double-ended figure in a frame: the upper half is drawn, then the
// same half turned about the frame's centre, as on printed court cards.
class CourtFigure
{
public:
    CourtFigure(int rank, int suit, QColor suitColour);

    void paint(QPainter& painter, QRectF frame) const;

private:
    void paintHalf(QPainter& painter, QRectF half) const;
    void paintHeadwear(QPainter& painter, QPointF head, qreal r) const;
    void paintHair(QPainter& painter, QPointF head, qreal r) const;
    void paintAttribute(QPainter& painter, QRectF half, QPointF hand) const;

    int m_rank;
    int m_suit;
    QColor m_colour;
};
