/*
 * Paints a court card as one half figure drawn twice, the second time with the painter turned
 * about the frame's centre. paintHalf derives its measures from the half's size and works from
 * back to front: robe, sash, collar, hair, face, headwear, and last the object in the hand. The
 * helpers leave their own pen and brush set, so each step sets what it needs, and the save and
 * restore in paint shield the caller.
 */
#include "CourtFigure.h"

#include "PaintedDeck.h"
#include "SuitShape.h"

#include <QPainterPath>

namespace {

// Ranks count from the six as 0. The king, 7, has no constant: he is whatever is neither Jack nor
// Queen, or lies above Queen.
constexpr int Jack = 5;
constexpr int Queen = 6;

const QColor Gold(232, 185, 35);
const QColor Skin(246, 214, 180);
const QColor Ink(30, 30, 30);

} // namespace

CourtFigure::CourtFigure(int rank, int suit, QColor suitColour)
    : m_rank(rank)
    , m_suit(suit)
    , m_colour(suitColour)
{ }

void CourtFigure::paint(QPainter& painter, QRectF frame) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // This replaces the clip the caller had set until restore brings it back, so the frame has to
    // lie inside the card.
    painter.setClipRect(frame);
    painter.fillRect(frame, QColor(250, 244, 225));
    const QRectF half(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    paintHalf(painter, half);
    // The same rectangle is passed again below; only the painter's transform sends it to the lower
    // half.
    turnAbout(painter, frame.center());
    paintHalf(painter, half);
    painter.restore();

    // The border and the middle line are drawn after the restore, free of the turn and the frame
    // clip, and on top of both figures, so the line hides the seam where they meet.
    painter.save();
    painter.setPen(QPen(m_colour, 1));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pen width, the 1 wide border covers exactly the outermost pixel row and
    // column of a frame on whole pixels.
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(Gold, 1));
    painter.drawLine(QPointF(frame.left() + 1, frame.center().y()),
        QPointF(frame.right() - 1, frame.center().y()));
    painter.restore();
}

// The second colour of the robe: blue beside red, red beside any other suit colour, as the
// court cards of printed decks pair them.
static QColor secondColour(QColor suitColour)
{
    // All three channels must agree: (200, 30, 40) counts as red and gets a blue partner, while
    // black fails on its red channel and gets a red one.
    const bool reddish
        = suitColour.red() > 150 && suitColour.green() < 90 && suitColour.blue() < 90;
    return reddish ? QColor(35, 60, 140) : QColor(190, 30, 45);
}

void CourtFigure::paintHalf(QPainter& painter, QRectF half) const
{
    const qreal w = half.width();
    const qreal cx = half.center().x();
    // The head radius r is the unit for nearly everything on the figure. In a half 50 wide and 40
    // high with its top at 0, r is 8, the head's centre lies at 14.4, the neck at 22 and the
    // shoulder at 29.2.
    const qreal r = w * 0.16;
    const QPointF head(cx, half.top() + half.height() * 0.36);
    const qreal neck = head.y() + r * 0.95;
    const qreal shoulder = neck + r * 0.9;

    QPainterPath robe;
    robe.moveTo(cx - r * 0.6, neck);
    robe.cubicTo(
        cx - w * 0.3, neck, cx - w * 0.44, shoulder - r * 0.4, cx - w * 0.44, shoulder + r);
    // The robe runs 1 past the half's lower edge so that the two halves overlap and no background
    // shows between them.
    robe.lineTo(cx - w * 0.46, half.bottom() + 1);
    robe.lineTo(cx + w * 0.46, half.bottom() + 1);
    robe.lineTo(cx + w * 0.44, shoulder + r);
    robe.cubicTo(cx + w * 0.44, shoulder - r * 0.4, cx + w * 0.3, neck, cx + r * 0.6, neck);
    robe.closeSubpath();
    // The robe is filled twice, each time clipped to one side of cx, which gives it two colours
    // along a straight middle line. IntersectClip keeps the frame's clip in force, and restore
    // drops the side clip before the next fill.
    painter.save();
    painter.setClipRect(
        QRectF(half.left(), half.top(), w / 2, half.height() + 1), Qt::IntersectClip);
    painter.fillPath(robe, m_colour);
    painter.restore();
    painter.save();
    painter.setClipRect(QRectF(cx, half.top(), w / 2, half.height() + 1), Qt::IntersectClip);
    painter.fillPath(robe, secondColour(m_colour));
    painter.restore();
    // A gold sash from the left shoulder across the chest, and the collar.
    painter.save();
    // The sash is drawn longer than the chest and cut to the robe's shape here.
    painter.setClipPath(robe, Qt::IntersectClip);
    painter.setPen(QPen(Gold, r * 0.55));
    painter.drawLine(QPointF(cx - w * 0.4, shoulder), QPointF(cx + w * 0.5, half.bottom() + r));
    painter.restore();
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(robe);
    QPainterPath collar;
    collar.moveTo(cx - r * 1.1, neck - r * 0.1);
    collar.lineTo(cx, neck + r * 1.3);
    collar.lineTo(cx + r * 1.1, neck - r * 0.1);
    collar.lineTo(cx, neck + r * 0.5);
    collar.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(collar);
    // The emblem sits left of the middle, on the side filled with the suit's own colour, where
    // white stands out.
    const QPointF chest(cx - w * 0.24, shoulder + r * 1.6);
    painter.fillPath(SuitShape::path(m_suit, SuitShape::boxAround(chest, r * 1.3)), Qt::white);

    // Hair goes under the face, which covers its middle and leaves a rim. It switches the pen off,
    // so the pen is set again for the face.
    paintHair(painter, head, r);
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(Skin);
    painter.drawEllipse(head, r, r * 1.12);
    if (m_rank > Queen) {
        painter.setBrush(QColor(236, 236, 236));
        QPainterPath beard;
        // Both curves start and end beside the face at 0.1 r. A quadratic curve goes halfway to
        // its control point, so the outer one reaches 1.3 r below the head's centre, past the chin
        // at 1.12 r, and the inner one turns back at 0.6 r.
        beard.moveTo(head + QPointF(-r, 0.1 * r));
        beard.quadTo(head + QPointF(0, r * 2.5), head + QPointF(r, 0.1 * r));
        beard.quadTo(head + QPointF(0, r * 1.1), head + QPointF(-r, 0.1 * r));
        painter.drawPath(beard);
    }
    painter.setPen(QPen(Ink, 1.1));
    painter.drawPoint(head + QPointF(-r * 0.38, -r * 0.1));
    painter.drawPoint(head + QPointF(r * 0.38, -r * 0.1));
    painter.setPen(QPen(QColor(190, 70, 60), 0.8));
    if (m_rank <= Queen)
        painter.drawLine(head + QPointF(-r * 0.25, r * 0.5), head + QPointF(r * 0.25, r * 0.5));
    paintHeadwear(painter, head, r);
    paintAttribute(painter, half, QPointF(cx + w * 0.3, shoulder + r * 0.9));
}

void CourtFigure::paintHair(QPainter& painter, QPointF head, qreal r) const
{
    painter.setPen(Qt::NoPen);
    if (m_rank == Queen) {
        painter.setBrush(QColor(150, 85, 35));
        // The ellipse ends 1.85 r below the head's centre, so the queen's hair falls over the
        // collar painted before it.
        painter.drawEllipse(head + QPointF(0, r * 0.4), r * 1.4, r * 1.45);
    } else if (m_rank == Jack) {
        painter.setBrush(QColor(120, 75, 30));
        painter.drawEllipse(head + QPointF(0, r * 0.05), r * 1.18, r * 1.15);
    } else {
        painter.setBrush(QColor(220, 220, 220));
        painter.drawEllipse(head + QPointF(0, r * 0.1), r * 1.25, r * 1.2);
    }
}

void CourtFigure::paintHeadwear(QPainter& painter, QPointF head, qreal r) const
{
    painter.setPen(QPen(Ink, 0.7));
    painter.setBrush(m_rank == Jack ? m_colour : Gold);
    QPainterPath hat;
    // The base lies 0.55 r above the head's centre, below the top of the face at 1.12 r, so the
    // hat covers the forehead and must be painted after the face.
    const qreal base = head.y() - r * 0.55;
    if (m_rank == Jack) {
        // A beret with a feather.
        hat.addEllipse(QPointF(head.x(), base - r * 0.2), r * 1.3, r * 0.55);
        painter.drawPath(hat);
        painter.setPen(QPen(Gold, 1.2));
        painter.drawLine(QPointF(head.x() + r * 0.6, base - r * 0.5),
            QPointF(head.x() + r * 1.6, base - r * 1.6));
        return;
    }
    // The crown's outer points stand at the full height, the middle one at 1.1 times it and the
    // dips at 0.55; the king's height of 1.4 r sets his crown apart from the queen's.
    const qreal height = m_rank == Queen ? r * 0.9 : r * 1.4;
    hat.moveTo(head.x() - r, base);
    hat.lineTo(head.x() - r * 1.05, base - height);
    hat.lineTo(head.x() - r * 0.5, base - height * 0.55);
    hat.lineTo(head.x(), base - height * 1.1);
    hat.lineTo(head.x() + r * 0.5, base - height * 0.55);
    hat.lineTo(head.x() + r * 1.05, base - height);
    hat.lineTo(head.x() + r, base);
    hat.closeSubpath();
    painter.drawPath(hat);
}

void CourtFigure::paintAttribute(QPainter& painter, QRectF half, QPointF hand) const
{
    // King a sceptre, queen a flower, jack a halberd, held in the right hand.
    const QPointF top(hand.x(), half.top() + half.height() * 0.16);
    painter.setPen(QPen(m_rank == Queen ? QColor(40, 120, 50) : QColor(90, 60, 30), 1.3));
    painter.drawLine(top, QPointF(hand.x(), half.bottom()));
    painter.setPen(QPen(Ink, 0.6));
    if (m_rank == Jack) {
        painter.setBrush(QColor(185, 185, 195));
        QPainterPath blade;
        // The blade lies wholly left of the shaft, towards the head. Its size, like that of the
        // flower and the sceptre's knob, is in fixed units and does not grow with the frame.
        blade.moveTo(top + QPointF(0, -2));
        blade.lineTo(top + QPointF(-4.5, 3));
        blade.lineTo(top + QPointF(-4, 7));
        blade.lineTo(top + QPointF(0, 6));
        blade.closeSubpath();
        painter.drawPath(blade);
    } else if (m_rank == Queen) {
        painter.setBrush(QColor(225, 45, 95));
        // The two bits of petal choose the signs: 0 is upper left, 1 upper right, 2 lower left, 3
        // lower right.
        for (int petal = 0; petal < 4; ++petal)
            painter.drawEllipse(
                top + QPointF(petal % 2 ? 1.6 : -1.6, petal / 2 ? 1.6 : -1.6), 1.8, 1.8);
        painter.setBrush(Gold);
        painter.drawEllipse(top, 1.2, 1.2);
    } else {
        painter.setBrush(Gold);
        painter.drawEllipse(top, 2.8, 2.8);
        // The spike starts at the rim of the knob, whose radius is 2.8.
        painter.drawLine(top + QPointF(0, -4.5), top + QPointF(0, -2.8));
    }
    // The hand comes last so that it closes over the shaft.
    painter.setPen(QPen(Ink, 0.7));
    painter.setBrush(Skin);
    painter.drawEllipse(hand, 2.4, 2.2);
}
