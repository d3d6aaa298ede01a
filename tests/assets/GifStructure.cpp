/*
 * Walks the bytes of a GIF from front to back, records its block structure, and turns departures
 * from the wanted format into readable lines. readGifStructure() reads the fixed header itself,
 * then passes each extension or image to a helper that moves the shared Cursor past that block.
 * Cursor reads do no range check of their own, so has() comes first. The walk ends at the trailer
 * with error empty, or at the first failure with error set and the fields read so far kept.
 */
#include "GifStructure.h"

#include <QRect>

namespace {

class Cursor
{
public:
    explicit Cursor(const QByteArray& bytes)
        : m_bytes(bytes)
    { }

    // Still answers correctly once a skip has moved m_pos past the end: any positive n then gives
    // false.
    bool has(qsizetype n) const { return m_pos + n <= m_bytes.size(); }
    int byte() { return uchar(m_bytes[m_pos++]); }
    int word()
    {
        // Two calls in one expression would have no fixed order, so the low byte is read first.
        // Hex bytes 47 00 give 71.
        const int low = byte();
        return low | (byte() << 8);
    }
    QByteArray take(qsizetype n)
    {
        const QByteArray out = m_bytes.mid(m_pos, n);
        m_pos += n;
        return out;
    }
    void skip(qsizetype n) { m_pos += n; }

    // Skips a chain of data sub-blocks up to its zero-length terminator.
    bool skipSubBlocks()
    {
        while (has(1)) {
            const int length = byte();
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            skip(length);
        }
        return false;
    }

private:
    // Only a reference: the byte array must outlive the cursor.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

bool readExtension(Cursor& in, GifStructure& gif)
{
    if (!in.has(1))
        return false;
    const int label = in.byte();
    if (label == 0xF9) { // Graphic Control Extension: size 4, packed fields first
        if (!in.has(2))
            return false;
        const int size = in.byte();
        if (size < 1 || !in.has(size))
            return false;
        const int packed = in.byte();
        // The flag sticks: a later extension without it does not clear it.
        gif.transparentIndex = gif.transparentIndex || (packed & 0x01);
        // The packed byte is already consumed, so a size of 4 leaves three; the terminator is left
        // for skipSubBlocks().
        in.skip(size - 1);
    }
    return in.skipSubBlocks();
}

bool readImage(Cursor& in, GifStructure& gif)
{
    if (!in.has(9))
        return false;
    GifImageDescriptor image;
    image.left = in.word();
    image.top = in.word();
    image.width = in.word();
    image.height = in.word();
    const int packed = in.byte();
    image.localTable = packed & 0x80;
    image.interlaced = packed & 0x40;
    // Low bits of 7 mean 2 << 7 = 256 entries, 768 bytes. If the table is cut short, the position
    // lands past the end and has(1) below fails.
    if (image.localTable)
        in.skip(3 * (2 << (packed & 0x07)));
    // Stored before its data is walked, so an image with broken data still counts.
    gif.images.push_back(image);
    if (!in.has(1))
        return false;
    in.byte(); // LZW minimum code size
    return in.skipSubBlocks();
}

} // namespace

GifStructure readGifStructure(const QByteArray& bytes)
{
    GifStructure gif;
    Cursor in(bytes);
    // The 13 bytes are signature and version (3 + 3), screen size (2 + 2), the packed byte and the
    // two skipped ones.
    if (!in.has(13) || in.take(3) != "GIF") {
        gif.error = QStringLiteral("not a GIF signature");
        return gif;
    }
    gif.version = in.take(3);
    gif.width = in.word();
    gif.height = in.word();
    const int packed = in.byte();
    in.skip(2); // background colour index, pixel aspect ratio
    gif.globalTable = packed & 0x80;
    if (gif.globalTable) {
        gif.globalTableSize = 2 << (packed & 0x07);
        if (!in.has(3 * gif.globalTableSize)) {
            gif.error = QStringLiteral("global colour table cut short");
            return gif;
        }
        in.skip(3 * gif.globalTableSize);
    }
    while (in.has(1)) {
        const int introducer = in.byte();
        bool ok = false;
        if (introducer == 0x3B) {
            gif.trailer = true;
            return gif;
        }
        if (introducer == 0x21)
            ok = readExtension(in, gif);
        else if (introducer == 0x2C)
            ok = readImage(in, gif);
        // An introducer of neither kind also leaves ok false: a zero byte reports "bad block
        // 0x00".
        if (!ok) {
            gif.error = QStringLiteral("bad block 0x%1").arg(introducer, 2, 16, QLatin1Char('0'));
            return gif;
        }
    }
    gif.error = QStringLiteral("no trailer");
    return gif;
}

// The checks do not stop at the first breach. A file without the signature also reports an empty
// version, a 0 x 0 screen, no global table and 0 images.
QStringList gifFormatBreaches(const GifStructure& gif, QSize expected)
{
    QStringList breaches;
    if (!gif.error.isEmpty())
        breaches << gif.error;
    if (gif.version != "87a" && gif.version != "89a")
        breaches << QStringLiteral("version %1").arg(QString::fromLatin1(gif.version));
    if (QSize(gif.width, gif.height) != expected)
        breaches << QStringLiteral("screen %1 x %2").arg(gif.width).arg(gif.height);
    if (!gif.globalTable || gif.globalTableSize != 256)
        breaches << QStringLiteral("global table of %1 colours").arg(gif.globalTableSize);
    if (gif.transparentIndex)
        breaches << QStringLiteral("transparent index");
    if (gif.images.size() != 1)
        breaches << QStringLiteral("%1 images").arg(gif.images.size());
    for (const GifImageDescriptor& image : gif.images) {
        if (QRect(image.left, image.top, image.width, image.height) != QRect(QPoint(), expected))
            breaches << QStringLiteral("image %1 x %2 at (%3,%4)")
                            .arg(image.width)
                            .arg(image.height)
                            .arg(image.left)
                            .arg(image.top);
        if (image.localTable)
            breaches << QStringLiteral("local table");
        if (image.interlaced)
            breaches << QStringLiteral("interlaced");
    }
    return breaches;
}
