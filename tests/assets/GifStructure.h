#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// The block structure of a GIF file, read byte by byte without decoding the pixels, so that a
// test can check what Qt's reader would silently accept: the version, the palettes, the image
// descriptors and any transparency declared by a Graphic Control Extension.
struct GifImageDescriptor
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool localTable = false;
    bool interlaced = false;
};

struct GifStructure
{
    QByteArray version; // "87a" or "89a"
    int width = 0;
    int height = 0;
    bool globalTable = false;
    int globalTableSize = 0; // entries
    std::vector<GifImageDescriptor> images;
    bool transparentIndex = false; // a Graphic Control Extension sets the transparency flag
    bool trailer = false;
    QString error; // empty when the file was read to its trailer
};

GifStructure readGifStructure(const QByteArray& bytes);

// What the game's loader needs of a card picture: GIF87a or GIF89a read to its trailer, a global
// table of 256 colours, exactly one image covering the whole picture of the expected size, no
// local table, no interlace, no transparent index. One line per breach.
QStringList gifFormatBreaches(const GifStructure& gif, QSize expected);
