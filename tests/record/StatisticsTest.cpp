// The record keeper as it hears real games and through its own calls, on real files in a
// temporary data folder, and the statistics window fed from its record. The player's own record
// is never touched: HOME and XDG_DATA_HOME point at a temporary folder before anything asks for
// them. (The main window's part, the problems said over it and the window opened from its menu,
// is in WindowRecordTest.)
#include "GameSession.h"
#include "ObserverList.h"
#include "RecordChart.h"
#include "RecordJson.h"
#include "RecordKeeper.h"
#include "StatisticsTexts.h"
#include "StatisticsWindow.h"
#include "Translations.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const TRecordKey kClassic { "classic", "classic" };
const TRecordKey kStrong { "strong", "classic" };
const TRecordKey kMaster { "master", "classic" };

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The record as the file holds it now.
TRecord OnDisk(const QString& folder)
{
    const RecordJson::TParsed parsed
        = RecordJson::Read(ReadAll(QDir(folder).filePath(QLatin1String(TRecordFile::kFileName))));
    return parsed.record.value_or(TRecord());
}

// The results of the games it hears.
class TResultCounter : public TNullObserver
{
public:
    void GameEnded(const TGameEnd& end) override { ++results[std::size_t(end.result)]; }
    std::array<int, 3> results {}; // by TGameResult: drawn, lost, won
};

TOpponentBudgets SmallBudgets()
{
    TOpponentBudgets budgets;
    for (TSearchBudget* b : { &budgets.strong, &budgets.master }) {
        b->samples = 8;
        b->endgameNodes = 2000;
        b->solvedSamples = 2;
        b->sampleNodes = 200;
        b->decisionNodes = 2000;
        b->tableBits = 8;
    }
    return budgets;
}

} // namespace

class StatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultFolderIsUnderTheDataFolder();
    void wholeGamesByEachOpponentSurviveARestart();
    void abandonedGames();
    void gameCountsForTheWeakestOpponentThatPlayedIt();
    void damagedFileIsSetAsideAndSaidOnce_data();
    void damagedFileIsSetAsideAndSaidOnce();
    void unwritableFolderKeepsTheRecordForTheRun();
    void fullDiskKeepsTheRecordAndSaysWhy();
    void whatIsNotAFileIsSaidAsSuch();
    void noStatisticsReadsAndWritesNothing();
    void twoRunsAtOnceLoseNoGame();
    void windowShowsTheRecord();
    void screenReaderAndKeyboard();
    void resetAsksFirst();
    void streakPlurals_data();
    void streakPlurals();
    void english();

private:
    QString Folder(const char* name) const { return m_home.filePath(QLatin1String(name)); }
    // The statistics window on `keeper`, open over a window as the main window opens it.
    std::unique_ptr<TStatisticsWindow> OpenWindow(TRecordKeeper& keeper);
    QTemporaryDir m_home;
    QWidget m_window;
};

void StatisticsTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toUtf8());
    QStandardPaths::setTestModeEnabled(true);
}

std::unique_ptr<TStatisticsWindow> StatisticsTest::OpenWindow(TRecordKeeper& keeper)
{
    auto window = std::make_unique<TStatisticsWindow>(keeper, &m_window);
    window->open();
    return window;
}

void StatisticsTest::defaultFolderIsUnderTheDataFolder()
{
    QVERIFY(TRecordKeeper::DefaultFolder().startsWith(m_home.path()));
    QVERIFY(TRecordKeeper::DefaultFolder().endsWith(QLatin1String("/talvei")));
    // The same folder whatever the application's (translated) name.
    const QString before = TRecordKeeper::DefaultFolder();
    QCoreApplication::setApplicationName(QStringLiteral("Talvei ver.2"));
    QCOMPARE(TRecordKeeper::DefaultFolder(), before);
    // A relative XDG_DATA_HOME is invalid and ignored: the record is not made wherever the game
    // happens to be started.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "data");
    QCOMPARE(TRecordKeeper::DefaultFolder(),
        QDir(m_home.path()).filePath(QStringLiteral(".local/share/talvei")));
    qputenv("XDG_DATA_HOME", data);
}

// Real games to their end against each opponent (the searching ones with small budgets), the
// player's side played by random legal-or-refused commands, the keeper hearing the game's reports
// before anyone else, as in the main window; then a new keeper, as at the next run, finds them
// all.
void StatisticsTest::wholeGamesByEachOpponentSurviveARestart()
{
    const QString folder = Folder("whole");
    constexpr int kGames = 3;
    std::map<TRecordKey, std::array<int, 3>> expected;
    {
        TRecordKeeper keeper(folder);
        TResultCounter observer;
        TObserverList reports;
        reports.Add(keeper);
        reports.Add(observer);
        TGameSession session(2024, reports, SmallBudgets());
        std::mt19937_64 player(99);
        for (TOpponent opponent : { TOpponent::Classic, TOpponent::Strong, TOpponent::Master }) {
            keeper.OpponentChosen(opponent);
            session.ChooseOpponent(opponent);
            observer.results = {};
            for (int g = 0; g < kGames; ++g) {
                session.NewGame();
                for (int n = 0; session.Game().Stage() != TStage::Idle; ++n) {
                    QVERIFY2(n < 5000, "a game that does not end");
                    if (player() % 4 == 0 || !session.PlayCard(TCardNo(player() % 36 + 1)))
                        session.PressActionButton();
                }
            }
            expected[{ std::string(OpponentWord(opponent)), "classic" }] = observer.results;
        }
        QCOMPARE(keeper.Storage(), TRecordKeeper::TStorage::File);
    }
    TRecordKeeper next(folder);
    next.Load();
    for (const auto& [key, results] : expected) {
        const TTally& tally = next.Record().Tally(key);
        QCOMPARE(tally.Finished(), kGames);
        QCOMPARE(tally.Won(), results[std::size_t(TGameResult::Won)]);
        QCOMPARE(tally.Lost(), results[std::size_t(TGameResult::Lost)]);
        QCOMPARE(tally.Drawn(), results[std::size_t(TGameResult::Drawn)]);
        QCOMPARE(tally.Abandoned(), 0);
    }
    QCOMPARE(next.Record(), OnDisk(folder));
}

// A new game in the middle of one, and the end of the run in the middle of one: abandoned, not
// lost, and the streak is over.
void StatisticsTest::abandonedGames()
{
    const QString folder = Folder("abandoned");
    {
        TRecordKeeper keeper(folder);
        keeper.GameStarted();
        keeper.GameFinished(TGameResult::Won);
        keeper.GameStarted();
        keeper.GameStarted(); // the second is left for a third
        QVERIFY(keeper.GameInProgress());
        keeper.RunEnding();
        QVERIFY(!keeper.GameInProgress());
    }
    const TRecord onDisk = OnDisk(folder);
    const TTally& tally = onDisk.Tally(kClassic);
    QCOMPARE(tally.Won(), 1);
    QCOMPARE(tally.Lost(), 0);
    QCOMPARE(tally.Abandoned(), 2);
    QCOMPARE(tally.Finished(), 1);
    QVERIFY(!tally.Streak().result);
    QCOMPARE(tally.LongestWinningStreak(), 1);
    // The end of a run with no game in progress counts nothing.
    TRecordKeeper idle(folder);
    idle.RunEnding();
    QCOMPARE(OnDisk(folder).Tally(kClassic).Abandoned(), 2);
}

void StatisticsTest::gameCountsForTheWeakestOpponentThatPlayedIt()
{
    TRecordKeeper keeper(Folder("weakest"));
    keeper.OpponentChosen(TOpponent::Master);
    keeper.GameStarted();
    keeper.OpponentChosen(TOpponent::Strong);
    keeper.OpponentChosen(TOpponent::Master);
    keeper.GameFinished(TGameResult::Won);
    keeper.GameStarted(); // the master alone from the deal on
    keeper.GameFinished(TGameResult::Lost);
    QCOMPARE(keeper.Record().Tally(kStrong).Won(), 1);
    QCOMPARE(keeper.Record().Tally(kMaster).Won(), 0);
    QCOMPARE(keeper.Record().Tally(kMaster).Lost(), 1);
}

void StatisticsTest::damagedFileIsSetAsideAndSaidOnce_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut short") << QByteArray(R"({"format":"talvei-record","version":1,"tall)");
    QTest::newRow("not text") << QByteArray("\x7f"
                                            "ELF\x02\x01\x01",
        7);
    QTest::newRow("a newer version")
        << QByteArray(R"({"format":"talvei-record","version":3,"tallies":[]})");
    QTest::newRow("figures that do not add up")
        << QByteArray(R"({"format":"talvei-record","version":1,"tallies":[{"opponent":"classic",)"
                      R"("rules":"classic","finished":5,"won":1,"lost":0,"drawn":0,"abandoned":0,)"
                      R"("streak":"W","streakLength":1,"longestWinningStreak":1,"last":"W"}]})");
}

void StatisticsTest::damagedFileIsSetAsideAndSaidOnce()
{
    QFETCH(QByteArray, bytes);
    const QString folder = Folder(QTest::currentDataTag());
    const QString path = QDir(folder).filePath(QLatin1String(TRecordFile::kFileName));
    WriteAll(path, bytes);
    TRecordKeeper keeper(folder);
    QSignalSpy said(&keeper, &TRecordKeeper::ProblemFound);
    keeper.Load();
    QCOMPARE(said.count(), 1);
    const QStringList aside = QDir(folder).entryList({ QStringLiteral("record-unreadable-*") });
    QCOMPARE(aside.size(), 1);
    QCOMPARE(ReadAll(QDir(folder).filePath(aside.first())), bytes);
    QVERIFY(said.first().first().toString().contains(aside.first()));
    // The game goes on, into a new record; nothing more is said.
    keeper.GameStarted();
    keeper.GameFinished(TGameResult::Won);
    QCOMPARE(said.count(), 1);
    QCOMPARE(OnDisk(folder).Tally(kClassic).Won(), 1);
    QCOMPARE(keeper.Storage(), TRecordKeeper::TStorage::File);
}

// Its parent is a file: the folder can be neither made nor written, by any user. Found as the run
// ends, it is not said to the player, who is leaving (the line on standard error alone).
void StatisticsTest::unwritableFolderKeepsTheRecordForTheRun()
{
    WriteAll(Folder("blocked"), "not a folder");
    TRecordKeeper keeper(Folder("blocked") + QStringLiteral("/talvei"));
    QSignalSpy said(&keeper, &TRecordKeeper::ProblemFound);
    for (TGameResult result : { TGameResult::Won, TGameResult::Won, TGameResult::Lost }) {
        keeper.GameStarted();
        keeper.GameFinished(result);
    }
    QCOMPARE(said.count(), 1);
    QCOMPARE(keeper.Storage(), TRecordKeeper::TStorage::RunOnlyUnwritable);
    QCOMPARE(keeper.Record().Tally(kClassic).Won(), 2);
    QCOMPARE(keeper.Record().Tally(kClassic).Lost(), 1);
    QCOMPARE(ReadAll(Folder("blocked")), QByteArray("not a folder"));
    // The window says the record is kept for this run only.
    TStatisticsWindow window(keeper);
    const QString place = window.findChild<QLabel*>(QStringLiteral("Place"))->text();
    QVERIFY(place.contains(keeper.FilePath()));

    TRecordKeeper leaving(Folder("blocked") + QStringLiteral("/talvei"));
    QSignalSpy told(&leaving, &TRecordKeeper::ProblemFound);
    leaving.GameStarted();
    leaving.RunEnding();
    QCOMPARE(leaving.Storage(), TRecordKeeper::TStorage::RunOnlyUnwritable);
    QCOMPARE(told.count(), 0);
}

// A write that fails for want of space (a file size limit stands in for a full disk, with the
// same failing write): the record on disk stays as it was, the player is told once and why, and
// the games not written are written with the next game that can be.
void StatisticsTest::fullDiskKeepsTheRecordAndSaysWhy()
{
    const QString folder = Folder("full");
    TRecordKeeper keeper(folder);
    QSignalSpy said(&keeper, &TRecordKeeper::ProblemFound);
    keeper.GameStarted();
    keeper.GameFinished(TGameResult::Won);
    const QByteArray before = ReadAll(keeper.FilePath());
    QVERIFY(!before.isEmpty());

    rlimit was {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &was), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small { 200, was.rlim_max }; // room for the lock, not for the record
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    for (TGameResult result : { TGameResult::Lost, TGameResult::Won }) {
        keeper.GameStarted();
        keeper.GameFinished(result);
    }
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &was), 0);
    std::signal(SIGXFSZ, oldSignal);

    QCOMPARE(ReadAll(keeper.FilePath()), before);
    QCOMPARE(said.count(), 1);
    QVERIFY2(said.first().first().toString().contains(QStringLiteral("не осталось места")),
        qPrintable(said.first().first().toString()));
    QCOMPARE(keeper.Storage(), TRecordKeeper::TStorage::RunOnlyUnwritable);
    QCOMPARE(keeper.Record().Tally(kClassic).Won(), 2);

    keeper.GameStarted();
    keeper.GameFinished(TGameResult::Drawn);
    QCOMPARE(keeper.Storage(), TRecordKeeper::TStorage::File);
    const TRecord disk = OnDisk(folder);
    const TTally& onDisk = disk.Tally(kClassic);
    QCOMPARE(onDisk.Won(), 2);
    QCOMPARE(onDisk.Lost(), 1);
    QCOMPARE(onDisk.Drawn(), 1);
}

// A FIFO in the record's place is set aside unread (the window would hang opening it), and a
// folder in the lock's place is named as the reason the record cannot be written.
void StatisticsTest::whatIsNotAFileIsSaidAsSuch()
{
    const QString folder = Folder("odd");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QLatin1String(TRecordFile::kFileName));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    {
        TRecordKeeper keeper(folder);
        QSignalSpy said(&keeper, &TRecordKeeper::ProblemFound);
        keeper.Load();
        QCOMPARE(said.count(), 1);
        QVERIFY2(said.first().first().toString().contains(QStringLiteral("оказался не файл")),
            qPrintable(said.first().first().toString()));
        keeper.GameStarted();
        keeper.GameFinished(TGameResult::Won);
        QCOMPARE(OnDisk(folder).Tally(kClassic).Won(), 1);
    }
    const QString lock = path + QLatin1String(".lock");
    QVERIFY(QDir().mkpath(lock));
    TRecordKeeper keeper(folder);
    QSignalSpy said(&keeper, &TRecordKeeper::ProblemFound);
    keeper.GameStarted();
    keeper.GameFinished(TGameResult::Lost);
    QCOMPARE(said.count(), 1);
    QVERIFY2(said.first().first().toString().contains(QDir::toNativeSeparators(lock)),
        qPrintable(said.first().first().toString()));
    QCOMPARE(keeper.Record().Tally(kClassic).Lost(), 1);
    QCOMPARE(OnDisk(folder).Tally(kClassic).Won(), 1);
}

void StatisticsTest::noStatisticsReadsAndWritesNothing()
{
    const QString data = m_home.filePath(QStringLiteral("data"));
    const QStringList before = QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    TRecordKeeper keeper;
    keeper.Load();
    keeper.GameStarted();
    keeper.GameFinished(TGameResult::Drawn);
    keeper.GameStarted();
    keeper.RunEnding();
    QCOMPARE(keeper.Storage(), TRecordKeeper::TStorage::RunOnly);
    QVERIFY(keeper.FilePath().isEmpty());
    QCOMPARE(keeper.Record().Tally(kClassic).Drawn(), 1);
    QCOMPARE(keeper.Record().Tally(kClassic).Abandoned(), 1);
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(!QFileInfo::exists(TRecordKeeper::DefaultFolder()));
}

// Two programs write the same record at once, each after every game: every game of both is
// counted.
void StatisticsTest::twoRunsAtOnceLoseNoGame()
{
    const QString folder = Folder("two");
    constexpr int kGames = 60;
    QProcess first, second;
    first.start(QStringLiteral(RECORD_WRITER),
        { folder, QStringLiteral("classic"), QString::number(kGames) });
    second.start(QStringLiteral(RECORD_WRITER),
        { folder, QStringLiteral("strong"), QString::number(kGames) });
    for (QProcess* run : { &first, &second }) {
        QVERIFY(run->waitForFinished(60000));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 0);
    }
    const TRecord record = OnDisk(folder);
    for (const TRecordKey& key : { kClassic, kStrong }) {
        QCOMPARE(record.Tally(key).Won(), kGames / 2);
        QCOMPARE(record.Tally(key).Lost(), kGames / 2);
        QCOMPARE(record.Tally(key).Streak(), (TStreak { TOutcome::Lost, 1 }));
    }
    // The same again with both on one key: the games interleave, none is lost.
    QProcess third, fourth;
    third.start(QStringLiteral(RECORD_WRITER),
        { folder, QStringLiteral("master"), QString::number(kGames) });
    fourth.start(QStringLiteral(RECORD_WRITER),
        { folder, QStringLiteral("master"), QString::number(kGames) });
    QVERIFY(third.waitForFinished(60000) && fourth.waitForFinished(60000));
    QCOMPARE(third.exitCode() + fourth.exitCode(), 0);
    QCOMPARE(OnDisk(folder).Tally(kMaster).Finished(), 2 * kGames);
    QCOMPARE(OnDisk(folder).Tally(kMaster).Won(), kGames);
}

// A record of 4 wins, 1 loss, 1 draw and 1 abandoned game against the classic computer, and one
// loss against the master.
static void PlaySample(TRecordKeeper& keeper)
{
    for (TGameResult result : { TGameResult::Lost, TGameResult::Drawn, TGameResult::Won,
             TGameResult::Won, TGameResult::Won, TGameResult::Won }) {
        keeper.GameStarted();
        keeper.GameFinished(result);
    }
    keeper.GameStarted();
    keeper.OpponentChosen(TOpponent::Master);
    keeper.GameStarted(); // the classic game is abandoned
    keeper.GameFinished(TGameResult::Lost);
    keeper.OpponentChosen(TOpponent::Classic);
}

static QStringList RowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int c = 0; c < table.columnCount(); ++c)
        texts << table.item(row, c)->text();
    return texts;
}

void StatisticsTest::windowShowsTheRecord()
{
    TRecordKeeper keeper(Folder("window"));
    PlaySample(keeper);
    const std::unique_ptr<TStatisticsWindow> window = OpenWindow(keeper);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(RowTexts(*table, 0),
        QStringList(
            { "Обычный", "Классические", "6", "4", "1", "1", "1", "67 %", "—", "4 победы" }));
    QCOMPARE(RowTexts(*table, 1),
        QStringList({ "Сильный", "Классические", "0", "0", "0", "0", "0", "—", "—", "—" }));
    QCOMPARE(RowTexts(*table, 2),
        QStringList(
            { "Мастер", "Классические", "1", "0", "1", "0", "0", "0 %", "1 поражение", "—" }));
    auto* chart = window->findChild<TRecordChart*>(QStringLiteral("Chart"));
    QCOMPARE(chart->Series().size(), std::size_t(3));
    QCOMPARE(chart->Series()[0].name, QStringLiteral("Обычный"));
    QCOMPARE(*chart->Series()[0].share, 4.0 / 6);
    QVERIFY(!chart->Series()[1].share);
    QCOMPARE(chart->Series()[0].trend,
        (std::vector<double> { 0.0, 0.0, 1.0 / 3, 2.0 / 4, 3.0 / 5, 4.0 / 6 }));
    QCOMPARE(chart->Series()[2].trend, std::vector<double> { 0.0 });
    // The chart's figures, as text beside it.
    const QString figures = window->findChild<QLabel*>(QStringLiteral("ChartFigures"))->text();
    QCOMPARE(figures, chart->Description());
    QVERIFY(figures.contains(QStringLiteral("Обычный: побед 67 %.")));
    QVERIFY(figures.contains(QStringLiteral("Мастер: побед 0 %.")));
    QVERIFY(
        figures.contains(QStringLiteral("Обычный: доля побед за 6 игр сначала 0 %, теперь 67 %.")));
    QVERIFY(
        window->findChild<QLabel*>(QStringLiteral("Place"))->text().contains(keeper.FilePath()));
    // Games with passing are named by their rules, and a tally of a key this version does not
    // know is shown too, by its word.
    TRecordKeeper later(Folder("later"));
    WriteAll(later.FilePath(), RecordJson::Write([] {
        TRecord r;
        r.Add({ { "classic", "passing" }, TOutcome::Won });
        r.Add({ { "classic", "later" }, TOutcome::Lost });
        return r;
    }()));
    TStatisticsWindow other(later);
    later.Load();
    auto* rows = other.findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(rows->rowCount(), 9);
    QCOMPARE(rows->item(3, 1)->text(), QStringLiteral("later"));
    QCOMPARE(rows->item(3, 4)->text(), QStringLiteral("1")); // lost
    QCOMPARE(rows->item(6, 0)->text(), QStringLiteral("Обычный"));
    QCOMPARE(rows->item(6, 1)->text(), QStringLiteral("С переводом"));
    QCOMPARE(rows->item(6, 3)->text(), QStringLiteral("1"));
    window->close();
}

void StatisticsTest::screenReaderAndKeyboard()
{
    TRecordKeeper keeper(Folder("access"));
    PlaySample(keeper);
    const std::unique_ptr<TStatisticsWindow> window = OpenWindow(keeper);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    auto* chart = window->findChild<TRecordChart*>(QStringLiteral("Chart"));
    // Tab goes from the table to the chart and on to the buttons; every figure is text.
    table->setFocus();
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), chart);
    QAccessibleInterface* chartAccess = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(chartAccess);
    QCOMPARE(chartAccess->text(QAccessible::Name), QStringLiteral("Диаграмма доли побед"));
    QVERIFY(chartAccess->text(QAccessible::Description).contains(QStringLiteral("побед 67 %")));
    QAccessibleInterface* tableAccess = QAccessible::queryAccessibleInterface(table);
    QVERIFY(tableAccess && tableAccess->tableInterface());
    QAccessibleInterface* cell = tableAccess->tableInterface()->cellAt(0, 7);
    QVERIFY(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("67 %"));
    QCOMPARE(tableAccess->tableInterface()->columnDescription(7), QStringLiteral("Доля побед"));
    // Esc closes it.
    QTest::keyClick(chart, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
}

void StatisticsTest::resetAsksFirst()
{
    const QString folder = Folder("reset");
    TRecordKeeper keeper(folder);
    PlaySample(keeper);
    const std::unique_ptr<TStatisticsWindow> window = OpenWindow(keeper);
    for (QMessageBox::StandardButton answer : { QMessageBox::No, QMessageBox::Yes }) {
        QMessageBox* box = window->AskReset();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QVERIFY(box->isVisible());
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
        if (answer == QMessageBox::No)
            QCOMPARE(OnDisk(folder).Tally(kClassic).Won(), 4);
    }
    QVERIFY(keeper.Record().Empty());
    QVERIFY(OnDisk(folder).Empty());
    QVERIFY(QFileInfo::exists(keeper.FilePath()));
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0"));
    window->close();
}

void StatisticsTest::streakPlurals_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    const int w = int(TOutcome::Won), l = int(TOutcome::Lost), d = int(TOutcome::Drawn);
    QTest::newRow("1 win") << w << 1 << "1 победа";
    QTest::newRow("3 wins") << w << 3 << "3 победы";
    QTest::newRow("11 wins") << w << 11 << "11 побед";
    QTest::newRow("21 wins") << w << 21 << "21 победа";
    QTest::newRow("2 losses") << l << 2 << "2 поражения";
    QTest::newRow("5 losses") << l << 5 << "5 поражений";
    QTest::newRow("1 draw") << d << 1 << "1 ничья";
    QTest::newRow("24 draws") << d << 24 << "24 ничьи";
    QTest::newRow("12 draws") << d << 12 << "12 ничьих";
}

void StatisticsTest::streakPlurals()
{
    QFETCH(int, result);
    QFETCH(int, length);
    QFETCH(QString, text);
    QCOMPARE(StatisticsTexts::streak({ TOutcome(char(result)), length }), text);
}

// The window in English.
void StatisticsTest::english()
{
    const TTranslations english(QStringLiteral("en"));
    TRecordKeeper keeper(Folder("english"));
    PlaySample(keeper);
    TStatisticsWindow window(keeper);
    QCOMPARE(window.windowTitle(), QStringLiteral("Statistics"));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Opponent"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Classic"));
    QCOMPARE(table->item(2, 8)->text(), QStringLiteral("1 loss"));
    QCOMPARE(StatisticsTexts::streak({ TOutcome::Won, 3 }), QStringLiteral("3 wins"));
    QVERIFY(window.findChild<QLabel*>(QStringLiteral("ChartFigures"))
                ->text()
                .contains(QStringLiteral("Classic")));
}

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
