#include "CourtFigure.h"

#include "PaintedDeck.h"
#include "SuitShape.h"

#include <QPainterPath>

namespace {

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
    painter.setClipRect(frame);
    painter.fillRect(frame, QColor(250, 244, 225));
    const QRectF half(frame.left(), frame.top(), frame.width(), frame.height() / 2);
    paintHalf(painter, half);
    turnAbout(painter, frame.center());
    paintHalf(painter, half);
    painter.restore();

    painter.save();
    painter.setPen(QPen(m_colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(Gold, 1));
    painter.drawLine(QPointF(frame.left() + 1, frame.center().y()),
        QPointF(frame.right() - 1, frame.center().y()));
    painter.restore();
}

void CourtFigure::paintHalf(QPainter& painter, QRectF half) const
{
    const qreal cx = half.center().x();
    const qreal r = half.width() * 0.17;
    const QPointF head(cx, half.top() + half.height() * 0.40);

    // Robe: shoulders from under the chin to the middle line, trimmed in gold.
    QPainterPath robe;
    robe.moveTo(cx - r * 0.7, head.y() + r * 0.9);
    robe.cubicTo(cx - half.width() * 0.42, head.y() + r * 1.2, cx - half.width() * 0.46,
        half.bottom() - r, cx - half.width() * 0.46, half.bottom() + 1);
    robe.lineTo(cx + half.width() * 0.46, half.bottom() + 1);
    robe.cubicTo(cx + half.width() * 0.46, half.bottom() - r, cx + half.width() * 0.42,
        head.y() + r * 1.2, cx + r * 0.7, head.y() + r * 0.9);
    robe.closeSubpath();
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(m_colour);
    painter.drawPath(robe);
    painter.setPen(QPen(Gold, 1.6));
    painter.drawLine(QPointF(cx, head.y() + r * 1.1), QPointF(cx, half.bottom()));
    const QPointF chest(cx - half.width() * 0.22, half.bottom() - r * 1.3);
    painter.fillPath(SuitShape::path(m_suit, SuitShape::boxAround(chest, r * 1.2)), Qt::white);

    if (m_rank == Queen) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(120, 70, 30));
        painter.drawEllipse(head + QPointF(0, r * 0.35), r * 1.35, r * 1.3);
    }
    painter.setPen(QPen(Ink, 0.8));
    painter.setBrush(Skin);
    painter.drawEllipse(head, r, r * 1.1);
    if (m_rank > Queen) {
        painter.setBrush(QColor(235, 235, 235));
        QPainterPath beard;
        beard.moveTo(head + QPointF(-r, 0));
        beard.quadTo(head + QPointF(0, r * 2.6), head + QPointF(r, 0));
        beard.quadTo(head + QPointF(0, r * 1.2), head + QPointF(-r, 0));
        painter.drawPath(beard);
    }
    painter.setPen(QPen(Ink, 1));
    painter.drawPoint(head + QPointF(-r * 0.4, -r * 0.1));
    painter.drawPoint(head + QPointF(r * 0.4, -r * 0.1));
    paintHeadwear(painter, head, r);
    paintAttribute(painter, half);
}

void CourtFigure::paintHeadwear(QPainter& painter, QPointF head, qreal r) const
{
    painter.setPen(QPen(Ink, 0.7));
    painter.setBrush(m_rank == Jack ? m_colour : Gold);
    QPainterPath hat;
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

void CourtFigure::paintAttribute(QPainter& painter, QRectF half) const
{
    // King a sceptre, queen a flower, jack a halberd: held on the right of the figure.
    const qreal x = half.left() + half.width() * 0.84;
    painter.setPen(QPen(Ink, 1.2));
    painter.drawLine(QPointF(x, half.top() + half.height() * 0.18), QPointF(x, half.bottom()));
    const QPointF top(x, half.top() + half.height() * 0.18);
    painter.setPen(QPen(Ink, 0.6));
    if (m_rank == Jack) {
        painter.setBrush(QColor(180, 180, 190));
        QPainterPath blade;
        blade.moveTo(top);
        blade.lineTo(top + QPointF(-4, 5));
        blade.lineTo(top + QPointF(0, 8));
        blade.closeSubpath();
        painter.drawPath(blade);
    } else if (m_rank == Queen) {
        painter.setBrush(QColor(220, 40, 90));
        painter.drawEllipse(top, 2.6, 2.6);
    } else {
        painter.setBrush(Gold);
        painter.drawEllipse(top, 2.8, 2.8);
    }
}
