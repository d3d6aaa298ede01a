/*
 * Turns a CardDeck into picture files along two routes that share drawCells. The GIF route paints
 * one pixel to a card pixel, then cutAndWrite keys the corners, draws the outline and reduces the
 * colours. The PNG route paints at a larger scale, and cutSmooth gives each card a transparent,
 * rounded edge. A file that cannot be written ends either route with std::runtime_error.
 */
#include "DesignWriter.h"

#include "CardOutline.h"
#include "GifFile.h"
#include "Quantizer.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <stdexcept>

namespace {

const QRgb Outline = qRgb(60, 60, 60);
constexpr int Columns = 9;
constexpr int Rows = 4;

// The cells are painted in card pixels; at a scale above 1 the painter enlarges every stroke,
// text and vector picture, so the design is drawn at the finer size rather than enlarged after.
template <typename Paint>
QImage drawCells(QSize card, int columns, int rows, int scale, Paint paintCell)
{
    QImage image(
        card.width() * columns * scale, card.height() * rows * scale, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (scale != 1)
        painter.scale(scale, scale);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QRect cell(QPoint(column * card.width(), row * card.height()), card);
            // Saving around each cell keeps a design's pen, transform and clip from reaching the
            // next one. The cell is given in card pixels at every scale, so a deck needs no
            // knowledge of the scale.
            painter.save();
            painter.setClipRect(cell);
            paintCell(painter, cell, column, row);
            painter.restore();
        }
    }
    return image;
}

// Changes the image in place. Its sides must be whole multiples of the card's, as drawCells makes
// them, for the steps to land on cell corners.
void cutAndWrite(QImage& image, const DesignFormat& format, QRgb key, const QString& path)
{
    const CardOutline shape(format.card, format.cornerEllipse);
    for (int y = 0; y < image.height(); y += format.card.height()) {
        for (int x = 0; x < image.width(); x += format.card.width()) {
            // Keying needs the finished painting, since it also shifts card pixels that came out
            // in the key colour. The outline follows and touches card pixels only, so the keyed
            // corners stay whole.
            shape.applyKey(image, QPoint(x, y), key);
            shape.drawOutline(image, QPoint(x, y), Outline);
        }
    }
    writeGif(quantize(image, 256, key), path);
}

// The outline one card pixel wide just inside the smooth edge, then everything outside the edge
// made transparent, partly so where the edge crosses a pixel.
QImage cutSmooth(const QImage& image, const DesignFormat& format, int scale)
{
    // In card pixels, about 9.16 for the corner ellipse 16; the painters' scale turns it into
    // device pixels.
    const qreal radius = CardOutline::smoothCornerRadius(format.cornerEllipse);
    // Premultiplied, so that the final masking can multiply colour and alpha alike.
    QImage cut = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage coverage(cut.size(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    QPainter outline(&cut);
    QPainter inside(&coverage);
    for (QPainter* painter : { &outline, &inside }) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->scale(scale, scale);
    }
    outline.setPen(QPen(QColor::fromRgb(Outline), 1));
    outline.setBrush(Qt::NoBrush);
    // Recovers the grid from the picture: a sheet of 71 x 110 cards at scale 2 is 1278 x 880,
    // which gives 9 columns and 4 rows. The scale must be at least 1.
    const QSize cells(
        cut.width() / scale / format.card.width(), cut.height() / scale / format.card.height());
    for (int row = 0; row < cells.height(); ++row) {
        for (int column = 0; column < cells.width(); ++column) {
            const QRectF card(QPointF(column * format.card.width(), row * format.card.height()),
                QSizeF(format.card));
            // The pen's middle runs half a card pixel inside the edge with a radius smaller by the
            // same half, so the stroke's outer side follows the edge itself.
            outline.drawRoundedRect(
                card.adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
            QPainterPath edge;
            edge.addRoundedRect(card, radius, radius);
            // Only the alpha of this fill counts; antialiasing makes it partial where the edge
            // crosses a pixel.
            inside.fillPath(edge, Qt::black);
        }
    }
    // DestinationIn keeps the painted colours and scales them by the alpha of coverage, which
    // clears everything outside the cards.
    outline.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // The mask already has the picture's full size; with the scale still set it would be enlarged
    // a second time.
    outline.resetTransform();
    outline.drawImage(0, 0, coverage);
    return cut;
}

void writePng(const QImage& image, const QString& path)
{
    QImageWriter writer(path, "png");
    writer.setQuality(0); // the strongest compression: the pictures are built into the program
    // PNG stores colours that are not multiplied by alpha, hence the conversion back.
    if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

namespace {

void writeFaceSheet(CardDeck& deck, const DesignFormat& format, const QString& path)
{
    QImage sheet = drawCells(
        format.card, Columns, Rows, 1, [&](QPainter& painter, QRect cell, int column, int row) {
            // The sheet's column is the rank and its row the suit.
            deck.paintFace(painter, cell, column, row);
        });
    cutAndWrite(sheet, format, format.faceKey, path);
}

void writeFineFaceSheet(CardDeck& deck, const DesignFormat& format, int scale, const QString& path)
{
    const QImage sheet = drawCells(
        format.card, Columns, Rows, scale, [&](QPainter& painter, QRect cell, int column, int row) {
            deck.paintFace(painter, cell, column, row);
        });
    writePng(cutSmooth(sheet, format, scale), path);
}

} // namespace

// The back is written first, so a failure on the face sheet leaves the back's file in place.
void writeDesign(CardDeck& deck, const DesignFormat& format, const QString& dir)
{
    QImage back = drawCells(format.card, 1, 1, 1,
        [&](QPainter& painter, QRect cell, int, int) { deck.paintBack(painter, cell); });
    cutAndWrite(
        back, format, format.backKey, QStringLiteral("%1/O%2.gif").arg(dir).arg(format.number));

    writeFaceSheet(deck, format, QStringLiteral("%1/K%2.gif").arg(dir).arg(format.number));
}

void writeFineDesign(CardDeck& deck, const DesignFormat& format, int scale, const QString& dir)
{
    const QImage back = drawCells(format.card, 1, 1, scale,
        [&](QPainter& painter, QRect cell, int, int) { deck.paintBack(painter, cell); });
    writePng(cutSmooth(back, format, scale),
        QStringLiteral("%1/O%2@%3x.png").arg(dir).arg(format.number).arg(scale));

    writeFineFaceSheet(deck, format, scale,
        QStringLiteral("%1/K%2@%3x.png").arg(dir).arg(format.number).arg(scale));
}

// The format's number and backKey play no part here. With an empty list of scales only the GIF is
// written.
void writeFaces(CardDeck& deck, const DesignFormat& format, const QList<int>& scales,
    const QString& dir, const QString& name)
{
    writeFaceSheet(deck, format, QStringLiteral("%1/%2.gif").arg(dir, name));
    for (int scale : scales)
        writeFineFaceSheet(
            deck, format, scale, QStringLiteral("%1/%2@%3x.png").arg(dir, name).arg(scale));
}
