/*
 * Decides which pixels of a card picture lie outside its rounded corners, and recolours a QImage
 * by that test. All four corners share one table of row cuts, reached by mirroring, and both
 * painting methods take the card's top-left corner in the image as origin.
 */
#include "CardShape.h"

#include <algorithm>
#include <cassert>

CardShape::CardShape(QSize size, int cornerEllipse)
    : m_size(size)
    , m_rows(cornerRows(cornerEllipse))
{ }

std::vector<int> CardShape::cornerRows(int cornerEllipse)
{
    // With asserts compiled out, any ellipse other than 9 gets the rows of 16.
    assert(cornerEllipse == 9 || cornerEllipse == 16);
    if (cornerEllipse == 9)
        return { 2, 1 };
    return { 5, 3, 2, 1, 1 };
}

bool CardShape::isOutside(int x, int y) const
{
    // Distances to the nearer edge fold the four corners into one: in a 71 x 110 card (68, 109)
    // becomes row 0, 2 from the side, and 2 < 5 is outside.
    const int fromTop = std::min(y, m_size.height() - 1 - y);
    const int fromSide = std::min(x, m_size.width() - 1 - x);
    return fromTop < int(m_rows.size()) && fromSide < m_rows[fromTop];
}

bool CardShape::isOnOutline(int x, int y) const
{
    if (isOutside(x, y))
        return false;
    // The bounds come first because isOutside would index m_rows with -1 for y = -1.
    const auto off = [this](int px, int py) {
        return px < 0 || py < 0 || px >= m_size.width() || py >= m_size.height()
            || isOutside(px, py);
    };
    return off(x - 1, y) || off(x + 1, y) || off(x, y - 1) || off(x, y + 1);
}

static QRgb nudged(QRgb colour)
{
    const int blue = qBlue(colour);
    return qRgba(qRed(colour), qGreen(colour), blue > 127 ? blue - 1 : blue + 1, qAlpha(colour));
}

void CardShape::applyKey(QImage& image, QPoint origin, QRgb key) const
{
    for (int y = 0; y < m_size.height(); ++y) {
        for (int x = 0; x < m_size.width(); ++x) {
            const QPoint p = origin + QPoint(x, y);
            if (isOutside(x, y))
                image.setPixel(p, key);
            else if (image.pixel(p) == key)
                image.setPixel(p, nudged(key));
        }
    }
}

void CardShape::drawOutline(QImage& image, QPoint origin, QRgb colour) const
{
    for (int y = 0; y < m_size.height(); ++y) {
        for (int x = 0; x < m_size.width(); ++x) {
            if (isOnOutline(x, y))
                image.setPixel(origin + QPoint(x, y), colour);
        }
    }
}
