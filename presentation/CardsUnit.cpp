#include "CardsUnit.h"

#include "Cards.h"

#include <QPainter>

#include <cstring>

int CardHeight = 0;
int CardWidth = 0;
int CornerRadius = 0;
QImage FaceSheet;
QImage CardBuffer;

QRect FaceCell(TCardNo Card)
{
    // Columns are ranks, rows are suits in the order hearts, diamonds, clubs, spades.
    const int column = RankOf(Card);
    const int row = SuitOf(Card);
    return QRect(column * CardWidth, row * CardHeight, CardWidth, CardHeight);
}

// A plain row-by-row copy of a cell given in the sheet's own pixels: both pictures share the
// pixel format, so no conversion is needed and none of QPainter's set-up cost is paid for every
// card.
static void CopyCell(const QImage& from, const QRect& cell, QImage& to)
{
    const qsizetype rowBytes = qsizetype(cell.width()) * 4;
    for (int y = 0; y < cell.height(); ++y) {
        const uchar* source = from.constScanLine(cell.top() + y) + qsizetype(cell.left()) * 4;
        std::memcpy(to.scanLine(y), source, size_t(rowBytes));
    }
}

void DrawCard(int X, int Y, TCardNo Card, QPainter& Canvas)
{
    Q_ASSERT(Card >= 1 && Card <= kCardCount);
    Q_ASSERT(CardBuffer.deviceIndependentSize().toSize() == QSize(CardWidth, CardHeight));
    const int scale = int(FaceSheet.devicePixelRatio());
    const QRect cell = FaceCell(Card);
    const QRect pixels(cell.topLeft() * scale, cell.size() * scale);
    if (!FaceSheet.rect().contains(pixels))
        return; // no design loaded yet
    Q_ASSERT(CardBuffer.devicePixelRatio() == scale);
    CopyCell(FaceSheet, pixels, CardBuffer);
    // Smoothing only where the sheet is finer than the canvas: at equal ratios the copy is pixel
    // for pixel, and the smoothing hint would take Qt off its fast path for that case.
    if (Canvas.device() && Canvas.device()->devicePixelRatioF() != scale)
        Canvas.setRenderHint(QPainter::SmoothPixmapTransform);
    Canvas.drawImage(X, Y, CardBuffer);
}

static void KeyOutRect(QImage& image, const QRect& cell)
{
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
    for (int top = 0; top + cellHeight <= result.height(); top += cellHeight)
        for (int left = 0; left + cellWidth <= result.width(); left += cellWidth)
            KeyOutRect(result, QRect(left, top, cellWidth, cellHeight));
    return result;
}

QImage KeyOut(const QImage& picture)
{
    return KeyOutCells(picture, picture.width(), picture.height());
}
