#include "DesignWriter.h"

#include "CardShape.h"
#include "GifFile.h"
#include "Quantizer.h"

#include <QImage>
#include <QPainter>

namespace {

const QRgb Outline = qRgb(60, 60, 60);
constexpr int Columns = 9;
constexpr int Rows = 4;

template <typename Paint> QImage drawCells(QSize card, int columns, int rows, Paint paintCell)
{
    QImage image(card.width() * columns, card.height() * rows, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect cell(QPoint(column * card.width(), row * card.height()), card);
            painter.save();
            painter.setClipRect(cell);
            paintCell(painter, cell, column, row);
            painter.restore();
        }
    }
    return image;
}

void cutAndWrite(QImage& image, const DesignFormat& format, QRgb key, const QString& path)
{
    const CardShape shape(format.card, format.cornerEllipse);
    for (int y = 0; y < image.height(); y += format.card.height()) {
        for (int x = 0; x < image.width(); x += format.card.width()) {
            shape.applyKey(image, QPoint(x, y), key);
            shape.drawOutline(image, QPoint(x, y), Outline);
        }
    }
    writeGif(quantize(image, 256, key), path);
}

} // namespace

void writeDesign(CardDeck& deck, const DesignFormat& format, const QString& dir)
{
    QImage back = drawCells(format.card, 1, 1,
        [&](QPainter& painter, QRect cell, int, int) { deck.paintBack(painter, cell); });
    cutAndWrite(
        back, format, format.backKey, QStringLiteral("%1/O%2.gif").arg(dir).arg(format.number));

    QImage sheet = drawCells(
        format.card, Columns, Rows, [&](QPainter& painter, QRect cell, int column, int row) {
            deck.paintFace(painter, cell, column, row);
        });
    cutAndWrite(
        sheet, format, format.faceKey, QStringLiteral("%1/K%2.gif").arg(dir).arg(format.number));
}
