#pragma once

#include "CardPictures.h"
#include "CardSet.h"

#include <QColor>
#include <QImage>

// A card design made in the test, so that every pixel is known: each face pixel encodes its card
// and its place in the cell, the corners hold a key colour in the rows the real artwork uses, and
// one pixel inside every card has the key colour too (it must stay undrawn as well).
namespace Synthetic {

constexpr int kWidth = 71;
constexpr int kHeight = 110;
const QRgb kKey = qRgb(255, 0, 255);
// Card 36's cell has a key colour of its own: the key is taken per cell, not per sheet.
const QRgb kKey36 = qRgb(0, 255, 255);
const QRgb kGreen = qRgb(0, 0x80, 0);

QImage Back();
QImage Sheet();
// The two pictures loaded as design 1, as the program loads a design.
TCardPictures Pictures();

// Whether every opaque pixel of the picture lies in `image` with its top-left corner at (x, y).
bool PictureAt(const QImage& image, int x, int y, const QImage& picture);
// The same for a card face of the design.
bool FaceAt(const QImage& image, int x, int y, TCardNo card, const TCardPictures& cards);
// The image between x0..x1 and y0..y1 (inclusive) is one plain colour.
bool Plain(const QImage& image, QRect area, QRgb colour);

} // namespace Synthetic
