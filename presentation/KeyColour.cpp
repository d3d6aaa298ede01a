/*
 * Clears one key colour per cell to transparent, working in a converted copy so that the caller's
 * image keeps its pixels.
 */
#include "KeyColour.h"

static void KeyOutRect(QImage& image, const QRect& cell)
{
    // Read before the loop, which clears this pixel too.
    const QRgb key = image.pixel(cell.left(), cell.bottom());
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
}

QImage KeyOutCells(const QImage& sheet, int cellWidth, int cellHeight)
{
    QImage result = sheet.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (cellWidth <= 0 || cellHeight <= 0)
        return result;
    // Only whole cells are keyed: a width of 100 with cells of 30 leaves the last 10 columns
    // unchanged.
    for (int top = 0; top + cellHeight <= result.height(); top += cellHeight)
        for (int left = 0; left + cellWidth <= result.width(); left += cellWidth)
            KeyOutRect(result, QRect(left, top, cellWidth, cellHeight));
    return result;
}

QImage KeyOut(const QImage& picture)
{
    return KeyOutCells(picture, picture.width(), picture.height());
}
