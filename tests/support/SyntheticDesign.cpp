/*
 * Builds a small card design pixel by pixel and compares images with it exactly. Back and Sheet
 * paint the plain cells first and let KeyCorners stamp the key colour on top; Pictures hands both
 * to TCardPictures, whose faces FaceAt then looks for in a drawn image.
 */
#include "SyntheticDesign.h"

#include "CardShape.h"

namespace Synthetic {

// Paints the key colour into the rounded corners of the cell at (left, top).
static void KeyCorners(QImage& image, int left, int top, QRgb key)
{
    // The first inset is 5, so row 0 keys x = 0..4 and, mirrored, x = 66..70, and row 109 the
    // same.
    const std::vector<int> insets = CornerInsets(16);
    for (int row = 0; row < int(insets.size()); ++row)
        for (int i = 0; i < insets[size_t(row)]; ++i) {
            image.setPixel(left + i, top + row, key);
            image.setPixel(left + kWidth - 1 - i, top + row, key);
            image.setPixel(left + i, top + kHeight - 1 - row, key);
            image.setPixel(left + kWidth - 1 - i, top + kHeight - 1 - row, key);
        }
    image.setPixel(left + kWidth / 2, top + kHeight / 2, key); // inside the card
}

QImage Back()
{
    QImage back(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            back.setPixel(x, y, qRgb(40, 2 * x, 2 * y));
    KeyCorners(back, 0, 0, kKey);
    return back;
}

// Hearts count as 4 within a rank, so column 8 holds cards 36, 33, 34, 35 from top to bottom. Red
// runs from 7 to 252, so no face pixel can equal either key by chance.
QImage Sheet()
{
    QImage sheet(9 * kWidth, 4 * kHeight, QImage::Format_RGB32);
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 4; ++row) {
            const int left = column * kWidth;
            const int top = row * kHeight;
            // Column = rank, row = suit (hearts, diamonds, clubs, spades).
            const int card = 4 * column + (row == 0 ? 4 : row);
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    sheet.setPixel(left + x, top + y, qRgb(card * 7, 3 * x, 2 * y));
            KeyCorners(sheet, left, top, card == 36 ? kKey36 : kKey);
        }
    return sheet;
}

TCardPictures Pictures()
{
    return TCardPictures(Back(), Sheet(), 1);
}

bool PictureAt(const QImage& image, int x, int y, const QImage& picture)
{
    for (int py = 0; py < picture.height(); ++py)
        for (int px = 0; px < picture.width(); ++px) {
            const QRgb p = picture.pixel(px, py);
            // A fully transparent pixel matches whatever background shows there.
            if (qAlpha(p) == 0)
                continue;
            if (image.pixel(x + px, y + py) != p)
                return false;
        }
    return true;
}

bool FaceAt(const QImage& image, int x, int y, TCardNo card, const TCardPictures& cards)
{
    return PictureAt(image, x, y, cards.Face(card));
}

bool Plain(const QImage& image, QRect area, QRgb colour)
{
    // QRect's bottom() and right() still lie inside the area, hence <=; an empty area counts as
    // plain.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace Synthetic
