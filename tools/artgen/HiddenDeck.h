#pragma once

#include "PaintedDeck.h"

// The hidden design, found by a double-click on the message panel: a deck of cats. Every pip
// has cat ears and a face, the court cards are cats in crown, bow and cap, and a cat peeks
// over the edge of the back.
class HiddenDeck : public PaintedDeck
{
public:
    // With the corner letters of jack, queen, king and ace given, or Russian's when empty.
    explicit HiddenDeck(const QStringList& courtLetters = {});

    void paintBack(QPainter& painter, QRect cell) override;

protected:
    void paintPip(QPainter& painter, QPointF centre, qreal width, int suit) override;
    void paintAce(QPainter& painter, QRectF card, int suit) override;
    void paintCourt(QPainter& painter, QRectF frame, int rank, int suit) override;

private:
    static void paintCatFace(QPainter& painter, QPointF centre, qreal size, QColor fur);
};
