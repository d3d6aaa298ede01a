#include "DeferredCuePlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the warnings given while it lives, instead of printing them.
class WarningCatcher
{
public:
    WarningCatcher()
    {
        s_caught.clear();
        m_previous = qInstallMessageHandler(&catchWarning);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    static const QStringList& caught() { return s_caught; }

private:
    static void catchWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg)
            s_caught << text;
    }
    static inline QStringList s_caught;
    QtMessageHandler m_previous;
};

// The warning the real player gives for a cue file that is not there: seeing it shows that the
// cue went all the way into the plug-in.
bool RealPlayerReportedMissing(const QStringList& warnings)
{
    return warnings.size() == 1 && warnings[0].contains(QStringLiteral("no sound file"))
        && warnings[0].contains(QStringLiteral("NoSuch.wav"));
}

} // namespace

// The cue plug-in as the program's loader finds it in the build tree, and the silent game it
// leaves when the plug-in cannot be had. The cues are played from an empty current folder, so the
// real player can only report them missing; this machine has no audio output anyway.
class DeferredCuePlayerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pluginPathFromTheProgramsFolder();
    void loadsThePluginAndPlaysThroughIt();
    void firstCueLoadsThePlugin();
    void silentWithoutThePlugin_data();
    void silentWithoutThePlugin();

private:
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

void DeferredCuePlayerTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void DeferredCuePlayerTest::cleanupTestCase()
{
    QDir::setCurrent(m_oldCurrent);
}

// The program's folder in the build tree leads to the plug-in the build made.
void DeferredCuePlayerTest::pluginPathFromTheProgramsFolder()
{
    const QFileInfo found(
        TDeferredCuePlayer::PluginBesideProgram(QStringLiteral(TALVEI_PROGRAM_DIR)));
    QVERIFY2(found.isFile(), qPrintable(found.filePath()));
    QCOMPARE(found.canonicalFilePath(),
        QFileInfo(QStringLiteral(TALVEI_CUE_PLUGIN_FILE)).canonicalFilePath());
}

void DeferredCuePlayerTest::loadsThePluginAndPlaysThroughIt()
{
    const WarningCatcher warnings;
    TDeferredCuePlayer cues(
        TDeferredCuePlayer::PluginBesideProgram(QStringLiteral(TALVEI_PROGRAM_DIR)));
    QVERIFY(!cues.HasSound());
    cues.Load();
    QVERIFY(cues.HasSound());
    QVERIFY2(warnings.caught().isEmpty(), qPrintable(warnings.caught().join('\n')));
    cues.Load(); // a second call changes nothing
    QVERIFY(cues.HasSound());

    cues.Play(QStringLiteral("NoSuch.wav"), TCueMode::Async);
    QVERIFY2(
        RealPlayerReportedMissing(warnings.caught()), qPrintable(warnings.caught().join('\n')));
}

// A cue asked for before the window's first frame brought the plug-in loads it then and there,
// and is played, not dropped.
void DeferredCuePlayerTest::firstCueLoadsThePlugin()
{
    for (TCueMode mode : { TCueMode::Async, TCueMode::Sync }) {
        const WarningCatcher warnings;
        TDeferredCuePlayer cues(
            TDeferredCuePlayer::PluginBesideProgram(QStringLiteral(TALVEI_PROGRAM_DIR)));
        cues.Play(QStringLiteral("NoSuch.wav"), mode);
        QVERIFY(cues.HasSound());
        QVERIFY2(
            RealPlayerReportedMissing(warnings.caught()), qPrintable(warnings.caught().join('\n')));
    }
}

void DeferredCuePlayerTest::silentWithoutThePlugin_data()
{
    QTest::addColumn<QString>("plugin"); // the path given to the loader
    QTest::addColumn<QByteArray>("content"); // written there first, unless empty

    const QString inFolder = m_dir.filePath(QStringLiteral("lib/cues.so"));
    // The start of a 64-bit ELF header and no more.
    const QByteArray elfStart = QByteArray::fromHex("7f454c46020101");
    // A genuine Qt plug-in, but one that offers something else.
    const QString icoPlugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + QStringLiteral("/imageformats/libqico.so");
    QTest::newRow("folder without the plug-in") << inFolder << QByteArray();
    QTest::newRow("not a library") << inFolder << QByteArray("#!/bin/sh\necho not a plug-in\n");
    QTest::newRow("truncated library") << inFolder << elfStart;
    QTest::newRow("another Qt plug-in") << icoPlugin << QByteArray();
}

// The game goes on without sound: every cue is dropped, and one warning names the plug-in.
void DeferredCuePlayerTest::silentWithoutThePlugin()
{
    QFETCH(QString, plugin);
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(QFileInfo(plugin).path()));
    QFile::remove(m_dir.filePath(QStringLiteral("lib/cues.so")));
    if (!content.isEmpty()) {
        QFile file(plugin);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    if (!plugin.startsWith(m_dir.path()) && !QFileInfo::exists(plugin))
        QSKIP("that plug-in of Qt's is not installed here");

    const WarningCatcher warnings;
    TDeferredCuePlayer cues(plugin);
    cues.Play(QStringLiteral("NoSuch.wav"), TCueMode::Sync);
    cues.Load();
    cues.Play(QStringLiteral("NoSuch.wav"), TCueMode::Async);
    QVERIFY(!cues.HasSound());
    QCOMPARE(warnings.caught().size(), 1);
    QVERIFY2(warnings.caught()[0].contains(QDir::toNativeSeparators(plugin)),
        qPrintable(warnings.caught()[0]));
    QVERIFY2(warnings.caught()[0].contains(QStringLiteral("no sound")),
        qPrintable(warnings.caught()[0]));
}

QTEST_MAIN(DeferredCuePlayerTest)
#include "DeferredCuePlayerTest.moc"
