#pragma once

#include <QImage>
#include <QString>

// Writes an 8-bit indexed picture as the game reads its cards: GIF87a, one image over the whole
// picture, a global table of exactly 256 colours, no local table, no interlace, no extensions.
// Throws std::runtime_error when the file cannot be written.
void writeGif(const QImage& indexed, const QString& path);
