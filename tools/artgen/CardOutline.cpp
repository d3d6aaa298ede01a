#include "CardOutline.h"

#include "CardShape.h"

#include <algorithm>
#include <cmath>

CardOutline::CardOutline(QSize size, int cornerEllipse)
    : m_size(size)
    , m_rows(CornerInsets(cornerEllipse))
{ }

// A quarter circle of radius r touching the top and left edges leaves out, at height y, the
// r - sqrt(r^2 - (r - y)^2) pixels to its left. Row k is clear when that is at least its cut at
// the row's lower edge, where the circle comes closest; a larger radius leaves out more, so
// halving the interval finds the smallest radius that clears every row.
qreal CardOutline::smoothCornerRadius(int cornerEllipse)
{
    const std::vector<int> rows = CornerInsets(cornerEllipse);
    const auto clears = [&rows](qreal r) {
        for (size_t k = 0; k < rows.size(); ++k) {
            const qreal y = qreal(k + 1);
            const qreal left = y < r ? r - std::sqrt(r * r - (r - y) * (r - y)) : 0;
            if (left < rows[k])
                return false;
        }
        return true;
    };
    qreal low = cornerEllipse / 2.0, high = 2.0 * cornerEllipse;
    for (int step = 0; step < 40; ++step) {
        const qreal middle = (low + high) / 2;
        (clears(middle) ? high : low) = middle;
    }
    return high;
}

bool CardOutline::isOutside(int x, int y) const
{
    const int fromTop = std::min(y, m_size.height() - 1 - y);
    const int fromSide = std::min(x, m_size.width() - 1 - x);
    return fromTop < int(m_rows.size()) && fromSide < m_rows[fromTop];
}

bool CardOutline::isOnOutline(int x, int y) const
{
    if (isOutside(x, y))
        return false;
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

void CardOutline::applyKey(QImage& image, QPoint origin, QRgb key) const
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

void CardOutline::drawOutline(QImage& image, QPoint origin, QRgb colour) const
{
    for (int y = 0; y < m_size.height(); ++y) {
        for (int x = 0; x < m_size.width(); ++x) {
            if (isOnOutline(x, y))
                image.setPixel(origin + QPoint(x, y), colour);
        }
    }
}
