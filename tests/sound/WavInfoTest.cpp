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
    const QByteArray second = chunk("data", QByteArray(16000, '\0'));

    QTest::newRow("16-bit mono 8 kHz") << silence(1000) << qint64(1000);
    QTest::newRow("16-bit stereo 44.1 kHz") << silence(500, { 1, 2, 44100, 16 }) << qint64(500);
    QTest::newRow("8-bit") << silence(250, { 1, 1, 8000, 8 }) << qint64(250);
    QTest::newRow("32-bit float") << silence(300, { 3, 1, 22050, 32 }) << qint64(300);
    QTest::newRow("extensible") << silence(200, { 0xFFFE, 2, 48000, 16 }) << qint64(200);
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
    QVERIFY(info.isPlayable());
    QCOMPARE(info.durationMs(), durationMs);
}

void WavInfoTest::refusesDamagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");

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

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("riff tag only") << good.left(4);
    QTest::newRow("cut in the format") << good.left(30);
    QTest::newRow("cut before the data header") << good.left(36);
    QTest::newRow("data cut short") << good.left(good.size() - 100);
    QTest::newRow("data claims 4 GiB")
        << riff({ fmt16, chunk("data", QByteArray(100, '\0'), 0xFFFFFFFF) });
    QTest::newRow("chunk size past the end")
        << riff({ fmt16, chunk("LIST", "abcd", 0xFFFFFFF0), second });
    QTest::newRow("big-endian RIFX") << "RIFX" + good.mid(4);
    QTest::newRow("not a WAVE") << riff({ fmt16, second }, "AVI ");
    QTest::newRow("random bytes") << garbage;
    QTest::newRow("random bytes after a RIFF header") << good.left(12) + garbage;
    QTest::newRow("text") << QByteArray("Click.wav was here\n");
    QTest::newRow("data before format") << riff({ second, fmt16 });
    QTest::newRow("no data") << riff({ fmt16 });
    QTest::newRow("format too short") << riff({ chunk("fmt ", fmtPayload({}).left(14)), second });
    QTest::newRow("two formats") << riff({ fmt16, fmt16, second });
    QTest::newRow("a thousand chunks before data") << riff({ fmt16, manyChunks, second });
    QTest::newRow("no channels") << withFormat({ 1, 0, 8000, 16 });
    QTest::newRow("no sample rate") << withFormat({ 1, 1, 0, 16 });
    QTest::newRow("absurd sample rate") << withFormat({ 1, 1, 0xFFFFFFFF, 16 });
    QTest::newRow("24-bit") << withFormat({ 1, 1, 8000, 24 });
    QTest::newRow("64-bit float") << withFormat({ 3, 1, 8000, 64 });
    QTest::newRow("ADPCM") << withFormat({ 2, 1, 8000, 4 });
    QByteArray badAlign = withFormat({});
    badAlign[12 + 8 + 12] = 3; // block align 3 for 16-bit mono
    QTest::newRow("block align disagrees") << badAlign;
}

void WavInfoTest::refusesDamagedFile()
{
    QFETCH(QByteArray, bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const WavInfo info = WavInfo::fromDevice(buffer);
    QVERIFY(!info.isPlayable());
    QCOMPARE(info.durationMs(), qint64(0));
}

QTEST_GUILESS_MAIN(WavInfoTest)
#include "WavInfoTest.moc"
