#include "IconArt.h"

#include "Quantizer.h"
#include "SuitShape.h"

#include <QPainter>
#include <QPainterPath>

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
void paintFanCard(QPainter& painter, int suit, qreal angle)
{
    painter.save();
    painter.translate(128, 214);
    painter.rotate(angle);
    const QRectF card(-40, -190, 80, 120);
    painter.setPen(QPen(QColor(40, 40, 40), 4));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 10, 10);
    const QColor colour = suit < 2 ? Red : Black;
    painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(QPointF(-20, -160), 26)), colour);
    painter.fillPath(SuitShape::path(suit, SuitShape::boxAround(QPointF(8, -128), 40)), colour);
    painter.restore();
}

void paintHand(QPainter& painter)
{
    painter.setPen(QPen(SkinEdge, 4));
    painter.setBrush(SkinColour);
    // Fingers wrap round the fan from behind at the right; the thumb presses on its front.
    for (int i = 0; i < 3; ++i)
        painter.drawRoundedRect(QRectF(150 + i * 6, 140 + i * 24, 46, 26), 13, 13);
    QPainterPath palm;
    palm.moveTo(84, 256);
    palm.cubicTo(84, 210, 100, 180, 140, 176);
    palm.cubicTo(180, 172, 196, 210, 190, 256);
    palm.closeSubpath();
    painter.drawPath(palm);
    QPainterPath thumb;
    thumb.moveTo(96, 214);
    thumb.cubicTo(100, 180, 130, 160, 150, 158);
    thumb.cubicTo(166, 158, 168, 176, 152, 182);
    thumb.cubicTo(136, 190, 122, 206, 120, 222);
    thumb.closeSubpath();
    painter.drawPath(thumb);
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
    const int suits[4] = { 2, 1, 3, 0 };
    for (int i = 0; i < 4; ++i)
        paintFanCard(painter, suits[i], -36 + i * 24);
    paintHand(painter);
    painter.end();
    return finish(image);
}

} // namespace IconArt
