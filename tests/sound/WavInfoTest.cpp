/*
 * Checks how WavInfo::fromDevice judges the bytes of a WAV file, both those it must accept and
 * those it must refuse. Each test has a partner ending in _data that builds rows of bytes with the
 * WavFixture helpers, and Qt Test runs the test once per row. Accepted rows compare the duration
 * worked out from the header. Refused rows compare the problem text word for word, so a change to
 * those messages must be made here too.
 */
#include "WavInfo.h"
#include "WavFixture.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

using namespace WavFixture;

// Every file is read through a buffer: what matters is what the header parser makes of the bytes.
class WavInfoTest : public QObject
{
    Q_OBJECT
private slots:
    void readsHeader_data();
    void readsHeader();
    void refusesDamagedFile_data();
    void refusesDamagedFile();
};

void WavInfoTest::readsHeader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("durationMs");

    const QByteArray fmt16 = chunk("fmt ", fmtPayload({}));
    // At the default 8000 Hz, mono, 2 bytes a sample, 16000 bytes last 16000 / (8000 * 2) = 1
    // second, hence the 1000 ms expected of the rows below that use it.
    const QByteArray second = chunk("data", QByteArray(16000, '\0'));

    QTest::newRow("16-bit mono 8 kHz") << silence(1000) << qint64(1000);
    QTest::newRow("16-bit stereo 44.1 kHz") << silence(500, { 1, 2, 44100, 16 }) << qint64(500);
    QTest::newRow("8-bit") << silence(250, { 1, 1, 8000, 8 }) << qint64(250);
    QTest::newRow("32-bit float") << silence(300, { 3, 1, 22050, 32 }) << qint64(300);
    QTest::newRow("extensible") << silence(200, { 0xFFFE, 2, 48000, 16 }) << qint64(200);
    // An empty data chunk still makes a playable file, of length 0; a file with no data chunk at
    // all is refused, as the "no data" row of the other test shows.
    QTest::newRow("no sound data") << riff({ fmt16, chunk("data", {}) }) << qint64(0);
    // An odd-sized chunk is followed by a pad byte that the next chunk header must not swallow.
    QTest::newRow("odd chunk before data")
        << riff({ fmt16, chunk("LIST", QByteArray(7, 'x')), second }) << qint64(1000);
    QTest::newRow("chunk before format")
        << riff({ chunk("fact", le32(8000)), fmt16, second }) << qint64(1000);
    QTest::newRow("format with extension size")
        << riff({ chunk("fmt ", fmtPayload({}) + le16(0)), second }) << qint64(1000);
    QTest::newRow("bytes after data")
        << riff({ fmt16, second, chunk("LIST", "tail") }) << qint64(1000);
}

void WavInfoTest::readsHeader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, durationMs);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const WavInfo info = WavInfo::fromDevice(buffer);
    // Checked before the duration because a refused file also gives 0 ms, which the "no sound
    // data" row expects of a good one.
    QVERIFY(info.isPlayable());
    QCOMPARE(info.durationMs(), durationMs);
}

void WavInfoTest::refusesDamagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem"); // what the player is told

    const QByteArray good = silence(1000);
    const QByteArray fmt16 = chunk("fmt ", fmtPayload({}));
    const QByteArray second = chunk("data", QByteArray(16000, '\0'));
    auto withFormat = [&](const Format& f) {
        return riff({ chunk("fmt ", fmtPayload(f)), second });
    };

    QByteArray garbage(4096, '\0');
    QRandomGenerator random(5);
    for (char& byte : garbage)
        byte = char(random.bounded(256));
    QByteArray manyChunks;
    for (int i = 0; i < 1000; ++i)
        manyChunks += chunk("junk", {});

    QTest::newRow("empty") << QByteArray() << QStringLiteral("empty");
    QTest::newRow("riff tag only") << good.left(4) << QStringLiteral("not a WAV file");
    // The cuts follow the layout: 12 bytes of RIFF header, 8 of chunk header, 16 of format, then 8
    // of data header. So 30 bytes leave 10 of the format, 36 end right after it, and 40 stop
    // halfway through the data header.
    QTest::newRow("cut in the format") << good.left(30) << QStringLiteral("format too short");
    QTest::newRow("cut before the data header") << good.left(36) << QStringLiteral("no sound data");
    QTest::newRow("cut in the data header")
        << good.left(40) << QStringLiteral("cut short in a chunk header");
    QTest::newRow("data cut short")
        << good.left(good.size() - 100)
        << QStringLiteral("cut short: 16000 bytes of sound announced, 15900 there");
    // The third argument of chunk() sets the size written in the chunk header apart from the bytes
    // that follow, here the largest 32-bit value over 100 real bytes.
    QTest::newRow("data claims 4 GiB")
        << riff({ fmt16, chunk("data", QByteArray(100, '\0'), 0xFFFFFFFF) })
        << QStringLiteral("cut short: 4294967295 bytes of sound announced, 100 there");
    QTest::newRow("chunk size past the end")
        << riff({ fmt16, chunk("LIST", "abcd", 0xFFFFFFF0), second })
        << QStringLiteral("a chunk runs past the end of the file");
    QTest::newRow("big-endian RIFX") << "RIFX" + good.mid(4) << QStringLiteral("not a WAV file");
    QTest::newRow("not a WAVE") << riff({ fmt16, second }, "AVI ")
                                << QStringLiteral("not a WAV file");
    QTest::newRow("random bytes") << garbage << QStringLiteral("not a WAV file");
    // The first 12 bytes are valid, so the parser goes on into the noise. Where it stops is not
    // fixed here, so the empty text asks just for some problem.
    QTest::newRow("random bytes after a RIFF header") << good.left(12) + garbage << QString();
    QTest::newRow("text") << QByteArray("Click.wav was here\n") << QStringLiteral("not a WAV file");
    QTest::newRow("data before format")
        << riff({ second, fmt16 }) << QStringLiteral("no format before the sound data");
    QTest::newRow("no data") << riff({ fmt16 }) << QStringLiteral("no sound data");
    QTest::newRow("format too short") << riff({ chunk("fmt ", fmtPayload({}).left(14)), second })
                                      << QStringLiteral("format too short");
    QTest::newRow("two formats") << riff({ fmt16, fmt16, second }) << QStringLiteral("two formats");
    // Sound data does follow the 1000 empty chunks, but the parser gives up after 64, which bounds
    // the search through a file.
    QTest::newRow("a thousand chunks before data") << riff(
        { fmt16, manyChunks, second }) << QStringLiteral("no sound data in the first 64 chunks");
    QTest::newRow("no channels") << withFormat({ 1, 0, 8000, 16 }) << QStringLiteral("no channels");
    QTest::newRow("no sample rate")
        << withFormat({ 1, 1, 0, 16 }) << QStringLiteral("a sample rate of 0 Hz");
    QTest::newRow("absurd sample rate")
        << withFormat({ 1, 1, 0xFFFFFFFF, 16 }) << QStringLiteral("a sample rate of 4294967295 Hz");
    QTest::newRow("24-bit") << withFormat({ 1, 1, 8000, 24 })
                            << QStringLiteral("24-bit samples are not played");
    QTest::newRow("64-bit float") << withFormat({ 3, 1, 8000, 64 })
                                  << QStringLiteral("64-bit samples are not played");
    QTest::newRow("ADPCM") << withFormat({ 2, 1, 8000, 4 })
                           << QStringLiteral("not PCM (format tag 2)");
    QByteArray badAlign = withFormat({});
    // Skips the 12-byte RIFF header and the 8-byte chunk header to byte 12 of the format, the low
    // byte of the little-endian block align. One channel of 2 bytes gives 2, so 3 contradicts the
    // other fields.
    badAlign[12 + 8 + 12] = 3; // block align 3 for 16-bit mono
    QTest::newRow("block align disagrees")
        << badAlign << QStringLiteral("blocks of 3 bytes, not 2");
}

void WavInfoTest::refusesDamagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const WavInfo info = WavInfo::fromDevice(buffer);
    QVERIFY(!info.isPlayable());
    QCOMPARE(info.durationMs(), qint64(0));
    // Random bytes may fail anywhere; every refusal says something.
    QVERIFY(!info.problem().isEmpty());
    if (!problem.isEmpty())
        QCOMPARE(info.problem(), problem);
}

QTEST_GUILESS_MAIN(WavInfoTest)
#include "WavInfoTest.moc"
