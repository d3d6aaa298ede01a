#include "QtCuePlayer.h"
#include "WavFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

using namespace WavFixture;

namespace {

// Counts its paints, to see when the window was repainted.
class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

} // namespace

// The cues are played by bare name from a temporary current directory. This machine has no audio
// output; the tests that need one pretend there is one, and then Qt's sound effect never reports
// its end, which is exactly the case the wait's bound exists for.
class QtCuePlayerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void beepsOnlyForUnplayableFile_data();
    void beepsOnlyForUnplayableFile();
    void synchronousCueEndsWithinItsLength_data();
    void synchronousCueEndsWithinItsLength();
    void synchronousCueHoldsRepaints();
    void synchronousCueDefersTheCloseBox();
    void newCueCutsOffThePrevious();

private:
    TQtCuePlayer::Platform platform(bool hasOutput);

    QTemporaryDir m_dir;
    QString m_oldCurrent;
    int m_beeps = 0;
    QStringList m_reports;
};

TQtCuePlayer::Platform QtCuePlayerTest::platform(bool hasOutput)
{
    return { [this] { ++m_beeps; }, [hasOutput] { return hasOutput; },
        [this](const QString& line) { m_reports << line; } };
}

void QtCuePlayerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void QtCuePlayerTest::cleanupTestCase()
{
    // What the players left to be deleted later goes now, before the program ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(m_oldCurrent);
}

void QtCuePlayerTest::beepsOnlyForUnplayableFile_data()
{
    QTest::addColumn<QByteArray>("content"); // "missing" for no file, "folder" for a directory
    QTest::addColumn<bool>("beeps");
    QTest::addColumn<QString>("problem"); // what the line about a damaged file says

    const QByteArray good = silence(100);
    QTest::newRow("good file") << good << false << QString();
    QTest::newRow("missing") << QByteArray("missing") << true << QString();
    QTest::newRow("a folder of that name")
        << QByteArray("folder") << true << QStringLiteral("not a regular file");
    QTest::newRow("empty") << QByteArray() << true << QStringLiteral("empty");
    QTest::newRow("cut short") << good.left(good.size()
        / 2) << true << QStringLiteral("cut short: 1600 bytes of sound announced, 778 there");
    QTest::newRow("not a WAV") << QByteArray("ID3\x04 an mp3 perhaps") << true
                               << QStringLiteral("not a WAV file");
    QTest::newRow("sound data over the limit") << QByteArray(
        "huge") << true << QStringLiteral("64 MB of sound, over the 64 MB a cue may take");
}

// Writes the cue file a row asks for: its bytes, or no file, a folder, or a file of silence just
// over the size the player accepts (sparse, so it costs no disk).
static void makeCueFile(const QString& name, const QByteArray& content)
{
    if (content == "missing")
        return;
    if (content == "folder") {
        QVERIFY(QDir().mkdir(name));
        return;
    }
    if (content != "huge") {
        QVERIFY(writeFile(name, content));
        return;
    }
    const qint64 dataBytes = TQtCuePlayer::kLargestDataBytes + 2;
    const QByteArray header
        = riff({ chunk("fmt ", fmtPayload({})) }) + "data" + le32(quint32(dataBytes));
    QVERIFY(writeFile(name, header));
    QFile file(name);
    QVERIFY(file.resize(header.size() + dataBytes));
}

void QtCuePlayerTest::beepsOnlyForUnplayableFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, beeps);
    QFETCH(QString, problem);
    const QString name = QStringLiteral("%1.wav").arg(QTest::currentDataTag());
    makeCueFile(name, content);
    if (QTest::currentTestFailed())
        return;

    for (TCueMode mode : { TCueMode::Async, TCueMode::Sync }) {
        m_beeps = 0;
        m_reports.clear();
        TQtCuePlayer player(platform(false));
        player.Play(name, mode);
        QCOMPARE(m_beeps, beeps ? 1 : 0);
        // A file that is not there is reported once for the whole run, naming where it was
        // looked for; a damaged one once for itself, naming it and what is wrong with it.
        player.Play(name, mode);
        player.Play(QStringLiteral("another-missing.wav"), mode);
        if (content == "missing") {
            QCOMPARE(m_reports.size(), 1);
            QVERIFY2(m_reports[0].contains(QDir::toNativeSeparators(m_dir.path())),
                qPrintable(m_reports[0]));
            continue;
        }
        QCOMPARE(m_reports.size(), problem.isEmpty() ? 1 : 2);
        if (!problem.isEmpty())
            QCOMPARE(m_reports.takeFirst(),
                QStringLiteral("talvei: cannot play the sound file %1: %2")
                    .arg(QDir::toNativeSeparators(m_dir.filePath(name)), problem));
        QVERIFY(m_reports[0].contains(QStringLiteral("another-missing.wav"))); // the other file's
    }
}

void QtCuePlayerTest::synchronousCueEndsWithinItsLength_data()
{
    QTest::addColumn<bool>("hasOutput");
    QTest::addColumn<int>("lengthMs");

    QTest::newRow("no output") << false << 3000;
    QTest::newRow("output that never reports the end") << true << 400;
    QTest::newRow("silent file, output") << true << 0;
}

void QtCuePlayerTest::synchronousCueEndsWithinItsLength()
{
    QFETCH(bool, hasOutput);
    QFETCH(int, lengthMs);
    QVERIFY(writeFile(QStringLiteral("Comp.wav"), silence(lengthMs)));

    m_beeps = 0;
    TQtCuePlayer player(platform(hasOutput));
    QElapsedTimer clock;
    clock.start();
    player.Play(QStringLiteral("Comp.wav"), TCueMode::Sync);
    QVERIFY2(clock.elapsed() < lengthMs + 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_beeps, 0);
}

void QtCuePlayerTest::synchronousCueHoldsRepaints()
{
    QVERIFY(writeFile(QStringLiteral("You.wav"), silence(400)));
    PaintCounter table;
    table.resize(100, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTRY_VERIFY(table.paints > 0);

    // The game changes the table while the cue plays; nothing of it may show before the cue ends.
    table.paints = 0;
    bool changedDuringCue = false;
    QTimer::singleShot(50, &table, [&] {
        changedDuringCue = true;
        table.update();
    });
    TQtCuePlayer player(platform(true));
    player.Play(QStringLiteral("You.wav"), TCueMode::Sync);
    QVERIFY(changedDuringCue);
    QCOMPARE(table.paints, 0);
    QTRY_VERIFY(table.paints > 0);
}

// The close box pressed while the cue plays closes the window once the cue has ended.
void QtCuePlayerTest::synchronousCueDefersTheCloseBox()
{
    QVERIFY(writeFile(QStringLiteral("Comp.wav"), silence(400)));
    QWidget table;
    table.resize(100, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    bool closedDuringCue = true;
    QTimer::singleShot(50, &table, [&] {
        table.windowHandle()->close(); // what the window manager's close box asks for
        closedDuringCue = !table.isVisible();
    });
    TQtCuePlayer player(platform(true));
    player.Play(QStringLiteral("Comp.wav"), TCueMode::Sync);
    QVERIFY(!closedDuringCue);
    QTRY_VERIFY(!table.isVisible());
}

void QtCuePlayerTest::newCueCutsOffThePrevious()
{
    QVERIFY(writeFile(QStringLiteral("Snd03.wav"), silence(1000)));
    QVERIFY(writeFile(QStringLiteral("Click.wav"), silence(100)));
    TQtCuePlayer player(platform(true));
    player.Play(QStringLiteral("Snd03.wav"), TCueMode::Async);
    player.Play(QStringLiteral("Click.wav"), TCueMode::Async);

    const QList<QSoundEffect*> effects = player.findChildren<QSoundEffect*>();
    QCOMPARE(effects.size(), 1);
    QCOMPARE(effects.front()->source().fileName(), QStringLiteral("Click.wav"));
    // Qt's sample cache loads on a thread of its own, one file after the other: once the last
    // one is in, the cut-off one is no longer loading, and nothing of either is left half made
    // when the program ends.
    QTRY_VERIFY(effects.front()->status() == QSoundEffect::Ready
        || effects.front()->status() == QSoundEffect::Error);
}

QTEST_MAIN(QtCuePlayerTest)
#include "QtCuePlayerTest.moc"
