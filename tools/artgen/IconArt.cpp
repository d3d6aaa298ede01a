#include "IconArt.h"

#include "Quantizer.h"
#include "SuitShape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor Red(208, 16, 32);
const QColor Black(20, 20, 20);
const QColor SkinColour(240, 196, 150);
const QColor SkinEdge(150, 90, 50);
constexpr int SmallIconLimit = 32;

QImage finish(const QImage& image)
{
    return image.width() <= SmallIconLimit ? quantize(image, 16) : image;
}

// One card of the fan in the 256-unit drawing, standing upright on the pivot before turning.
void paintFanCard(QPainter& painter, int suit, qreal angle, qreal line)
{
    painter.save();
    painter.translate(128, 220);
    painter.rotate(angle);
    const QRectF card(-36, -188, 72, 116);
    painter.setPen(QPen(QColor(40, 40, 40), line));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 10, 10);
    const QColor colour = suit < 2 ? Red : Black;
    painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(QPointF(-18, -160), 24)), colour);
    painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(QPointF(6, -124), 38)), colour);
    painter.restore();
}

void paintHand(QPainter& painter, qreal line)
{
    painter.setPen(QPen(SkinEdge, line));
    painter.setBrush(SkinColour);
    // The fingers curl round the fan from behind; their tips show at its right edge.
    const QPointF tips[4] = { { 176, 150 }, { 182, 172 }, { 182, 194 }, { 176, 214 } };
    for (const QPointF& tip : tips)
        painter.drawRoundedRect(QRectF(tip - QPointF(26, 11), QSizeF(40, 22)), 11, 11);
    QPainterPath palm;
    palm.moveTo(96, 256);
    palm.cubicTo(92, 222, 104, 188, 140, 180);
    palm.cubicTo(172, 174, 190, 200, 186, 236);
    palm.lineTo(184, 256);
    palm.closeSubpath();
    painter.drawPath(palm);
    // The thumb presses the fan from the front, across its base.
    QPainterPath thumb;
    thumb.moveTo(104, 222);
    thumb.cubicTo(106, 196, 124, 170, 148, 160);
    thumb.cubicTo(166, 153, 176, 168, 160, 178);
    thumb.cubicTo(142, 190, 132, 208, 128, 226);
    thumb.closeSubpath();
    painter.drawPath(thumb);
    painter.setPen(QPen(QColor(30, 50, 110), line));
    painter.setBrush(QColor(60, 90, 170));
    painter.drawRect(QRectF(92, 238, 98, 22));
}

} // namespace

namespace IconArt {

QImage suitIcon(int suit, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = size * 0.8;
    const QRectF box = SuitShape::boxAround(QPointF(size / 2.0, size / 2.0), width);
    const QPainterPath path = SuitShape::path(suit, box);
    painter.fillPath(path, suit < 2 ? Red : Black);
    painter.end();
    return finish(image);
}

QImage mainIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    // Outlines at least one pixel wide, so the cards stay apart in the small sizes.
    const qreal line = std::max(4.0, 256.0 / size);
    const int suits[4] = { 2, 1, 3, 0 };
    for (int i = 0; i < 4; ++i)
        paintFanCard(painter, suits[i], -30 + i * 20, line);
    paintHand(painter, line);
    painter.end();
    return finish(image);
}

} // namespace IconArt
