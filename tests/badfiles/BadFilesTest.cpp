// Damaged files beside the program: the background tile and the sound cues. The window must open
// and play with each of them, never crash, hang or take a huge amount of memory; a tile it cannot
// use is reported once and the table stays plain green, a cue it cannot play is the desktop's
// beep. (A missing tile is in the start-up tests, the cue player's own refusals in the sound
// tests; these rows are what the whole program does with the rest.)
#include "BadFilesFixture.h"
#include "QtCuePlayer.h"
#include "SilentCuePlayer.h"
#include "WavFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTest>

using namespace WavFixture;

namespace {

const QRgb kGreen = qRgb(0, 0x80, 0);
// Starting the window raises the peak resident memory by a few megabytes, and a tile by what its
// 32-bit copy takes; Qt's reader limits that copy. Beyond the limit and this much more, the
// window would be making a picture the reader did not allow.
constexpr qint64 kSlackKb = 64 * 1024;

QByteArray GoodBmp()
{
    QImage tile(40, 30, QImage::Format_RGB32);
    tile.fill(qRgb(200, 30, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "BMP");
    return bytes;
}

// The two headers of an uncompressed BMP and, for up to 8 bits per pixel, a grey palette; no
// pixels follow. The file size field is left 0, as many writers leave it.
QByteArray BmpHeaders(qint32 width, qint32 height, quint16 bits)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    const quint32 offset = 14 + 40 + 4 * quint32(colours);
    QByteArray info = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(bits)
        + le32(0) + le32(0) + le32(2835) + le32(2835) + le32(quint32(colours)) + le32(0);
    for (int c = 0; c < colours; ++c)
        info += QByteArray(3, char(c * 255 / (colours - 1))) + '\0';
    return "BM" + le32(0) + le32(0) + le32(offset) + info;
}

// Resets the peak resident size of this process to its present size (Linux 4.0 and later).
bool ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

qint64 StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    return -1;
}

// Hands every cue to the real player, counting them.
class TCountedCues : public ICuePlayer
{
public:
    explicit TCountedCues(ICuePlayer& player)
        : m_player(player)
    { }
    void Play(const QString& file, TCueMode mode) override
    {
        ++cues;
        m_player.Play(file, mode);
    }
    int cues = 0;

private:
    ICuePlayer& m_player;
};

// One whole game, each move the lowest card the rule takes or else the action button.
bool PlayOneGame(TMainFrm& window)
{
    window.StartNewGame();
    for (int moves = 0; window.Game().Stage() != TStage::Idle; ++moves) {
        if (moves > 300)
            return false;
        bool played = false;
        for (TCardNo card : window.State().Hands[kPlayerSeat]) {
            played = window.Game().PlayCard(card);
            if (played)
                break;
        }
        if (!played)
            window.PressActionButton();
    }
    return true;
}

// The cue names the game uses.
const char* const kCueFiles[]
    = { "Click.wav", "Comp.wav", "You.wav", "Snd01.wav", "Snd02.wav", "Snd03.wav" };

enum class TOutput { None, Pretended, Desktop };

} // namespace

Q_DECLARE_METATYPE(TOutput)

class BadFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void deskTile_data();
    void deskTile();
    void cuesOfAGame_data();
    void cuesOfAGame();
};

void BadFilesTest::deskTile_data()
{
    QTest::addColumn<QByteArray>("content"); // "folder" for a directory of that name
    QTest::addColumn<bool>("refused"); // one message, then a plain green table

    const QByteArray good = GoodBmp();
    QTest::newRow("good tile") << good << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("headers only") << good.left(54) << true;
    // Qt keeps the rows it could read and leaves the rest black: a tile, if a damaged one.
    QTest::newRow("cut in the pixels") << good.left(good.size() / 2) << false;
    QTest::newRow("not a picture") << QByteArray("Desk.bmp: no picture here\n") << true;
    QTest::newRow("a folder of that name") << QByteArray("folder") << true;
    QTest::newRow("100000 x 100000")
        << BmpHeaders(100000, 100000, 24) + QByteArray(4096, '\x55') << true;
    QTest::newRow("zero width") << BmpHeaders(0, 30, 24) + QByteArray(64, '\x55') << true;
    QTest::newRow("zero height") << BmpHeaders(40, 0, 24) + QByteArray(64, '\x55') << true;
    // The largest picture Qt's reader lets through (it counts four bytes a pixel against its
    // limit), from a file of 4 MB: it is used, and costs the limit once more when converted.
    const int side = 5700;
    QTest::newRow("5700 x 5700, one bit per pixel")
        << BmpHeaders(side, side, 1) + QByteArray((side + 31) / 32 * 4 * side, '\x55') << false;
}

void BadFilesTest::deskTile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, refused);
    // What keeps a header's claim from becoming an allocation: Qt's reader refuses any picture
    // over this many megabytes, and the window relies on it.
    QVERIFY(QImageReader::allocationLimit() > 0);
    QVERIFY(QImageReader::allocationLimit() <= 256);

    TBadFilesFixture fixture;
    fixture.Put(QStringLiteral("Desk.bmp"), content);
    TSilentCuePlayer silence;
    const bool measured = ResetPeakMemory();
    const qint64 before = StatusKb("VmRSS:");
    fixture.Start(&silence);
    const qint64 growthKb = StatusKb("VmHWM:") - before;

    const QStringList refusal { QStringLiteral("Не найден рисунок фона - файл \"Desk.bmp\"") };
    QCOMPARE(fixture.messages, refused ? refusal : QStringList());
    TMainFrm& window = fixture.window();
    window.StartNewGame();
    QVERIFY(window.Game().isConsistent());
    const QImage& table = window.TableBitmap();
    QCOMPARE(table.pixel(0, 0) == kGreen && table.pixel(631, 363) == kGreen, refused);

    if (!measured)
        QSKIP("the peak resident size cannot be reset here");
    QVERIFY2(growthKb < QImageReader::allocationLimit() * 1024 + kSlackKb,
        qPrintable(QStringLiteral("the peak grew by %1 MB").arg(growthKb / 1024)));
}

void BadFilesTest::cuesOfAGame_data()
{
    QTest::addColumn<QByteArray>("content"); // "missing" for no files, "huge" for a sparse giant
    QTest::addColumn<TOutput>("output");
    QTest::addColumn<bool>("beeps"); // every cue, or none

    const QByteArray good = silence(20);
    QByteArray garbage(2000, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) >> 3);
    QTest::newRow("good, this machine's output") << good << TOutput::Desktop << false;
    QTest::newRow("good, an output Qt cannot open") << good << TOutput::Pretended << false;
    QTest::newRow("missing, no audio device") << QByteArray("missing") << TOutput::None << true;
    QTest::newRow("missing, an output") << QByteArray("missing") << TOutput::Pretended << true;
    QTest::newRow("empty, an output") << QByteArray() << TOutput::Pretended << true;
    QTest::newRow("cut short, an output") << good.left(50) << TOutput::Pretended << true;
    QTest::newRow("garbage, no audio device") << garbage << TOutput::None << true;
    QTest::newRow("garbage, an output") << garbage << TOutput::Pretended << true;
    QTest::newRow("over a minute long, an output")
        << QByteArray("huge") << TOutput::Pretended << true;
}

void BadFilesTest::cuesOfAGame()
{
    QFETCH(QByteArray, content);
    QFETCH(TOutput, output);
    QFETCH(bool, beeps);

    TBadFilesFixture fixture;
    fixture.Put(QStringLiteral("Desk.bmp"), GoodBmp());
    for (const char* name : kCueFiles) {
        const QString file = QString::fromLatin1(name);
        if (content == "huge") {
            // Seven minutes of 8 kHz sound: over the player's size limit, and a wait for its end
            // would hold the game for minutes. Sparse, so it costs no disk.
            const qint64 dataBytes = TQtCuePlayer::kLargestDataBytes + 2;
            const QByteArray header
                = riff({ chunk("fmt ", fmtPayload({})) }) + "data" + le32(quint32(dataBytes));
            fixture.Put(file, header);
            QVERIFY(QFile(fixture.Path(file)).resize(header.size() + dataBytes));
        } else if (content != "missing") {
            fixture.Put(file, content);
        }
    }
    int beepCount = 0;
    TQtCuePlayer::Platform platform = TQtCuePlayer::desktop();
    platform.beep = [&beepCount] { ++beepCount; };
    if (output != TOutput::Desktop)
        platform.hasAudioOutput = [output] { return output == TOutput::Pretended; };
    TQtCuePlayer player(platform);
    TCountedCues cues(player);
    fixture.Start(&cues);

    QVERIFY(PlayOneGame(fixture.window()));
    QVERIFY(fixture.window().Game().isConsistent());
    QVERIFY(cues.cues > 0);
    QCOMPARE(beepCount, beeps ? cues.cues : 0);
}

QTEST_MAIN(BadFilesTest)
#include "BadFilesTest.moc"
