#pragma once

#include <QImage>
#include <optional>

// Reduces a picture to at most maxColours palette entries with libimagequant, without dithering,
// so that flat faces stay flat. A reserved colour gets a palette entry of its own: the pixels of
// exactly that colour use it and no other pixel does.
QImage quantize(const QImage& image, int maxColours, std::optional<QRgb> reserved = std::nullopt);
