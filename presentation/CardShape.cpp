#include "CardShape.h"

#include <QRect>

#include <cmath>

// The corner is a quarter circle of radius diameter / 2. A row is cut by the distance between the
// corner and the circle measured through the row's middle, rounded to whole pixels; this gives the
// same rows as the window system's round-rect region for these cards (5, 3, 2, 1, 1 at 16 and
// 2, 1 at 9), which is also what the artwork leaves in its key colour.
std::vector<int> CornerInsets(int diameter)
{
    std::vector<int> insets;
    const double radius = diameter / 2.0;
    for (int row = 0; row < diameter / 2; ++row) {
        const double dy = radius - (row + 0.5);
        const int inset = int(std::lround(radius - std::sqrt(radius * radius - dy * dy)));
        if (inset == 0)
            break;
        insets.push_back(inset);
    }
    return insets;
}

QRegion CardRegion(int width, int height, int diameter)
{
    const std::vector<int> insets = CornerInsets(diameter);
    const int rounded = int(insets.size());
    QRegion region(0, rounded, width, std::max(0, height - 2 * rounded));
    for (int row = 0; row < rounded && row < height; ++row) {
        const int inset = insets[size_t(row)];
        const QRect span(inset, row, width - 2 * inset, 1);
        region += span;
        region += span.translated(0, height - 1 - 2 * row);
    }
    return region;
}
