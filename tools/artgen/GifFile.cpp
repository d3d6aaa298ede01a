/*
 * Writes an indexed picture through giflib, row by row, with its palette as the file's global
 * colour table. Errors are held in status until the file is closed and the colour map freed, and
 * only then thrown by check, so a failure leaks neither.
 */
#include "GifFile.h"

#include <QFile>

#include <gif_lib.h>

#include <stdexcept>
#include <string>

namespace {

constexpr int PaletteSize = 256;

void check(int status, const char* what)
{
    if (status != GIF_OK)
        throw std::runtime_error(std::string("giflib: ") + what);
}

} // namespace

void writeGif(const QImage& indexed, const QString& path)
{
    // A null image is refused here too, since its format is invalid.
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > PaletteSize)
        throw std::runtime_error("writeGif needs an 8-bit indexed picture");

    // Unused entries are padded with the first colour so the table stays exactly 256 long.
    GifColorType colours[PaletteSize];
    for (int i = 0; i < PaletteSize; ++i) {
        const QRgb c = indexed.color(i < indexed.colorCount() ? i : 0);
        colours[i]
            = GifColorType { GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c)) };
    }
    ColorMapObject* map = GifMakeMapObject(PaletteSize, colours);
    int error = 0;
    // Passing false lets an existing file be overwritten.
    GifFileType* gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        throw std::runtime_error("cannot create " + path.toStdString());
    }
    // Selects GIF87a, and has to precede the screen descriptor, which writes the header.
    EGifSetGifVersion(gif, false);
    const int w = indexed.width(), h = indexed.height();
    int status = EGifPutScreenDesc(gif, w, h, 8, 0, map);
    if (status == GIF_OK)
        status = EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
    // Stops at the first failed row. Fetching each row by itself skips the padding QImage puts at
    // row ends.
    for (int y = 0; status == GIF_OK && y < h; ++y)
        status = EGifPutLine(gif, const_cast<GifByteType*>(indexed.constScanLine(y)), w);
    // Closed even after a failed write; the write error is still reported first.
    const int closed = EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    check(status, "cannot write the picture");
    check(closed, "cannot close the file");
    // giflib creates the file readable by its owner alone; the build installs it for everyone.
    QFile::setPermissions(
        path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}
