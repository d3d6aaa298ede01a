/*
 * Builds the outline of one suit in a unit square and stretches it to the caller's box. Here y
 * grows downwards, so y 0 is the top edge. The spade and club bodies are united with the same
 * stem, which merges the overlap into one outline.
 */
#include "SuitShape.h"

#include <QTransform>

namespace {

// Each symbol is laid out in the unit square, then mapped onto the box.

QPainterPath heart()
{
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.cubicTo(0.38, 0.80, 0.0, 0.58, 0.0, 0.30);
    p.cubicTo(0.0, 0.10, 0.14, 0.0, 0.27, 0.0);
    p.cubicTo(0.39, 0.0, 0.47, 0.08, 0.5, 0.20);
    p.cubicTo(0.53, 0.08, 0.61, 0.0, 0.73, 0.0);
    p.cubicTo(0.86, 0.0, 1.0, 0.10, 1.0, 0.30);
    p.cubicTo(1.0, 0.58, 0.62, 0.80, 0.5, 1.0);
    p.closeSubpath();
    return p;
}

QPainterPath diamond()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.quadTo(0.68, 0.28, 0.90, 0.5);
    p.quadTo(0.68, 0.72, 0.5, 1.0);
    p.quadTo(0.32, 0.72, 0.10, 0.5);
    p.quadTo(0.32, 0.28, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

QPainterPath stem()
{
    QPainterPath p;
    // This top edge must stay inside both bodies: the spade's notch is at y 0.64 and the club's
    // rectangle ends at 0.65.
    p.moveTo(0.47, 0.62);
    p.cubicTo(0.46, 0.82, 0.40, 0.93, 0.28, 1.0);
    p.lineTo(0.72, 1.0);
    p.cubicTo(0.60, 0.93, 0.54, 0.82, 0.53, 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath spade()
{
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    p.cubicTo(0.38, 0.18, 0.0, 0.36, 0.0, 0.56);
    p.cubicTo(0.0, 0.72, 0.12, 0.80, 0.25, 0.80);
    p.cubicTo(0.36, 0.80, 0.45, 0.74, 0.5, 0.64);
    p.cubicTo(0.55, 0.74, 0.64, 0.80, 0.75, 0.80);
    p.cubicTo(0.88, 0.80, 1.0, 0.72, 1.0, 0.56);
    p.cubicTo(1.0, 0.36, 0.62, 0.18, 0.5, 0.0);
    p.closeSubpath();
    return p.united(stem());
}

QPainterPath club()
{
    QPainterPath p;
    p.addEllipse(QPointF(0.5, 0.25), 0.235, 0.235);
    p.addEllipse(QPointF(0.245, 0.58), 0.235, 0.235);
    p.addEllipse(QPointF(0.755, 0.58), 0.235, 0.235);
    // Fills the gap the three circles leave in the middle.
    p.addRect(QRectF(0.40, 0.35, 0.20, 0.30));
    // With the default odd-even rule the overlaps would become holes; simplified() follows the
    // rule set here.
    p.setFillRule(Qt::WindingFill);
    return p.simplified().united(stem());
}

} // namespace

namespace SuitShape {

QPainterPath path(int suit, const QRectF& box)
{
    QPainterPath unit;
    switch (suit) {
    case Hearts:
        unit = heart();
        break;
    case Diamonds:
        unit = diamond();
        break;
    case Clubs:
        unit = club();
        break;
    // Any number other than 0, 1 or 2 gives a spade.
    default:
        unit = spade();
        break;
    }
    // Points are scaled first and then moved, the reverse of the call order: with left 10 and
    // width 50, x 0.5 becomes 35.
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width(), box.height());
    return t.map(unit);
}

QRectF boxAround(QPointF centre, qreal width)
{
    const qreal height = width * 1.2;
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

} // namespace SuitShape
