// What the table tile's reader says about files it cannot use, and that it reads BMP alone:
// a picture of another format saved under the tile's name is "not a BMP picture", whatever Qt
// could decode.
#include "TileFile.h"
#include "WavFixture.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace WavFixture;

namespace {

// Encodes a plain tile in memory. The default 40 x 30 is the size problems() expects back from the
// usable row.
QByteArray Encoded(const char* format, QSize size = QSize(40, 30))
{
    QImage tile(size, QImage::Format_RGB32);
    tile.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, format);
    return bytes;
}

// The two headers of an uncompressed BMP, without a palette.
QByteArray BmpHeaders(qint32 width, qint32 height, quint16 bits = 24)
{
    // These fields add up to 40 bytes, the size the first one declares. The pixel offset below
    // therefore comes to 14 + 40 = 54, and the file size field stays 0.
    const QByteArray info = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1)
        + le16(bits) + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
    return "BM" + le32(0) + le32(0) + le32(quint32(14 + info.size())) + info;
}

} // namespace

class TileFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a temporary folder that
    // could not be made fails there.
    void init() { QVERIFY(m_dir.isValid()); }
    void problems_data();
    void problems();
    void specialFiles();

private:
    // Each call overwrites the same file, and truncating removes what a longer earlier row left.
    // The QFile is closed on return, so the content is on disk before the tile's reader opens the
    // path.
    QString put(const QByteArray& content)
    {
        QFile file(m_dir.filePath(QStringLiteral("Desk.bmp")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return file.fileName();
    }

    // Shared by all rows and removed with its contents when the test object goes.
    QTemporaryDir m_dir;
};

void TileFileTest::problems_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem"); // empty: the tile is used

    const QByteArray good = Encoded("BMP");
    // Asked at run time because the expected messages quote the limit in force.
    const qint64 limitMb = QImageReader::allocationLimit();
    QTest::newRow("a BMP") << good << QString();
    QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
    // 54 bytes are the two headers, 14 + 40, so the pixels are missing entirely.
    QTest::newRow("headers only") << good.left(54) << QStringLiteral("damaged");
    QTest::newRow("text") << QByteArray("no picture here\n") << QStringLiteral("not a BMP picture");
    // The format name serves both as the encoder's argument and as the row's name.
    for (const char* format : { "PNG", "JPEG", "PPM", "XPM" })
        QTest::newRow(format) << Encoded(format) << QStringLiteral("not a BMP picture");
    // Qt reads GIF but does not write it: one white pixel, by hand.
    QTest::newRow("GIF") << QByteArray::fromHex("47494638396101000100800000ffffff00000021f904010000"
                                                "00002c00000000010001000002024401003b")
                         << QStringLiteral("not a BMP picture");
    QTest::newRow("SVG") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='40' "
                                       "height='30'><rect width='40' height='30'/></svg>")
                         << QStringLiteral("not a BMP picture");
    QTest::newRow("zero width") << BmpHeaders(0, 30) + QByteArray(64, '\x55')
                                << QStringLiteral("damaged");
    // The file has little over 4 KB, while its header claims 3600 million pixels: the refusal has
    // to come from the claimed size.
    QTest::newRow("60000 x 60000") << BmpHeaders(60000, 60000) + QByteArray(4096, '\x55')
                                   << QStringLiteral("too large: 60000 x 60000 pixels, over the %1 "
                                                     "MB a picture may take")
                                          .arg(limitMb);
    // Rows are padded to 32 bits, so 7000 pixels take 7008 bits or 876 bytes, and the file about 6
    // MB. At four bytes a pixel the decoded picture would need about 187 MB.
    QTest::newRow("7000 x 7000, one bit a pixel")
        << BmpHeaders(7000, 7000, 1) + QByteArray(8, '\0') + QByteArray(7008 / 8 * 7000, '\x55')
        << QStringLiteral("too large: 7000 x 7000 pixels, over the %1 MB a picture may take")
               .arg(limitMb);
}

void TileFileTest::problems()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    const TTileFile tile(put(content));
    // Even an empty or damaged file exists, so no row may count as missing.
    QCOMPARE(tile.isMissing(), false);
    if (problem.isEmpty()) {
        QVERIFY(tile.isUsable());
        QCOMPARE(tile.problem(), QString());
        QCOMPARE(tile.image().size(), QSize(40, 30));
        return;
    }
    QVERIFY(!tile.isUsable());
    QVERIFY(tile.image().isNull());
    // Only the start is compared, so a message may go on with details; the whole text is printed
    // on failure.
    QVERIFY2(tile.problem().startsWith(problem), qPrintable(tile.problem()));
}

// One path is in turn absent, a folder and a named pipe. Each is removed before the next, because
// mkdir and mkfifo fail on a name already taken.
void TileFileTest::specialFiles()
{
    const QString path = m_dir.filePath(QStringLiteral("Desk.bmp"));
    // Clears what an earlier problems() row left; the result is ignored because the file need not
    // be there.
    QFile::remove(path);
    const TTileFile missing(path);
    QVERIFY(missing.isMissing());
    QCOMPARE(missing.problem(), QStringLiteral("not found"));

    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Desk.bmp")));
    QCOMPARE(TTileFile(path).problem(), QStringLiteral("not a regular file"));
    QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("Desk.bmp")));

    // A named pipe nobody writes to: opening it to read would wait for a writer forever.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const TTileFile pipe(path);
    QCOMPARE(pipe.problem(), QStringLiteral("not a regular file"));
    // A pipe is refused, yet it must not be mistaken for an absent file.
    QVERIFY(!pipe.isMissing());
    QVERIFY(QFile::remove(path));
}

// QImage and its readers need no window or display here, so a core application is enough.
QTEST_GUILESS_MAIN(TileFileTest)
#include "TileFileTest.moc"
