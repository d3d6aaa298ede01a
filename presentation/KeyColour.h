#pragma once

#include <QImage>

// Automatic transparency, done once per picture when a design is loaded (CardPictures.h) instead
// of at every draw: every pixel of the colour of the bottom-left pixel of its cell becomes
// transparent. The result is the same as testing the key colour whenever the picture is drawn,
// because nothing ever paints into these pictures after they are loaded. KeyOut treats the whole
// image as one cell. The result is premultiplied ARGB.
QImage KeyOut(const QImage& picture);
QImage KeyOutCells(const QImage& sheet, int cellWidth, int cellHeight);
