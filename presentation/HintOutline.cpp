/*
 * Frames a rectangle from within, using four filled amber strips and a black line, and leaves the
 * middle and the painter's own settings as they were.
 */
#include "HintOutline.h"

#include <QColor>
#include <QPainter>

void DrawHintOutline(QPainter& painter, QRect area)
{
    const QRect inner = area.adjusted(kHintBand, kHintBand, -kHintBand, -kHintBand);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    painter.save();
    const QColor amber(0xFF, 0xB0, 0x00);
    painter.fillRect(QRect(area.left(), area.top(), area.width(), kHintBand), amber);
    painter.fillRect(QRect(area.left(), inner.bottom() + 1, area.width(), kHintBand), amber);
    painter.fillRect(QRect(area.left(), inner.top(), kHintBand, inner.height()), amber);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), kHintBand, inner.height()), amber);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel past the rectangle's width and height, hence the -1.
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
    painter.restore();
}
