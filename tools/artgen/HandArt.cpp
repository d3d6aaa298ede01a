/*
 * Draws a gloved hand in a 32 by 32 unit space, pointing or closed, and returns it as an image.
 * Both public functions go through draw(), where the flag picks the index finger's shape and the
 * length of the finger lines. At scale 1 the result is an indexed image with five colours; at
 * other scales it stays ARGB with smoothed edges.
 */
#include "HandArt.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QRgb Clear = qRgba(0, 0, 0, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Shade = qRgb(190, 190, 200);
const QRgb Cuff = qRgb(120, 120, 140);

// The last argument is the y of the lower end, not a height: top 8 and bottom 17 give a finger 9
// units tall.
void addFinger(QPainterPath& path, int left, int top, int width, int bottom)
{
    path.addRoundedRect(QRectF(left, top, width, bottom - top), width / 2.0, width / 2.0);
}

QImage draw(bool pointing, int scale)
{
    QPainterPath glove;
    if (pointing)
        addFinger(glove, 4, 0, 6, 16);
    else
        addFinger(glove, 4, 8, 6, 17);
    addFinger(glove, 9, 7, 6, 17);
    addFinger(glove, 14, 8, 6, 18);
    addFinger(glove, 19, 10, 5, 19);
    glove.addRoundedRect(QRectF(4, 12, 20, 13), 4, 4);
    // The thumb lies across the palm's lower left.
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(0, 13, 10, 6), 3, 3);
    // Neighbouring fingers overlap by one unit, which the default odd-even rule would turn into
    // holes, so the winding rule must be set before simplified() merges them.
    glove.setFillRule(Qt::WindingFill);
    const QPainterPath outline = glove.simplified().united(thumb);

    QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32);
    image.fill(Clear);
    QPainter painter(&image);
    if (scale != 1) {
        // Without antialiasing a line at x covers the pixel from x to x + 1; half a pixel over,
        // the smoothed drawing covers the same places.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(0.5, 0.5);
    }
    painter.setPen(QPen(QColor::fromRgb(Black), 1));
    painter.setBrush(QColor::fromRgb(White));
    painter.drawPath(outline);
    painter.setPen(QColor::fromRgb(Shade));
    for (int x : { 9, 14, 19 })
        painter.drawLine(x, pointing ? 12 : 10, x, 15);
    painter.drawLine(5, 21, 22, 21);
    painter.setPen(QPen(QColor::fromRgb(Black), 1));
    painter.setBrush(QColor::fromRgb(Cuff));
    painter.drawRect(6, 25, 16, 6);
    painter.setPen(QColor::fromRgb(White));
    painter.drawLine(7, 28, 21, 28);
    painter.end();
    if (scale != 1)
        return image;
    return image.convertToFormat(QImage::Format_Indexed8, { Clear, Black, White, Shade, Cuff },
        Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace

namespace HandArt {

QImage pointingHand(int scale)
{
    return draw(true, scale);
}
QImage closedHand(int scale)
{
    return draw(false, scale);
}

} // namespace HandArt
