#pragma once

#include <QPainterPath>
#include <QRectF>

// The four suit symbols as filled outlines, drawn into a box with the symbol's tip up.
namespace SuitShape {

enum Suit { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

// The symbol of the suit scaled into box (the symbols are a little taller than wide: give the
// box the shape 5 : 6 to keep their proportions).
QPainterPath path(int suit, const QRectF& box);

// A box of the given width and the symbols' own proportions, centred on a point.
QRectF boxAround(QPointF centre, qreal width);

} // namespace SuitShape
