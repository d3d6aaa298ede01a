// The main window and the record: the window's games reach the record (a deal, a game played to
// its end, a new game in the middle of one, the opponent chosen); what the record finds wrong
// with its file is said once, in a box over the window, at the moment it is found; "Игра" →
// "Статистика…" opens the record's window, which follows the games. The record is in a
// temporary folder.
#include "AppTitle.h"
#include "MainWindowFixture.h"
#include "RecordFile.h"
#include "RecordKeeper.h"
#include "StatisticsWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

const TRecordKey kClassic { "classic", "classic" };

// Plays the window's game to its end by random commands of the player.
void PlayToTheEnd(TMainFrm& window, std::mt19937_64& player)
{
    for (int n = 0; window.Game().Stage() != TStage::Idle; ++n) {
        QVERIFY2(n < 5000, "a game that does not end");
        if (player() % 4 == 0 || !window.Game().PlayCard(int(player() % 36) + 1))
            window.Game().PressActionButton();
    }
}

QList<QMessageBox*> ProblemBoxes(const TMainFrm& window)
{
    return window.findChildren<QMessageBox*>(QStringLiteral("RecordProblem"));
}

TStatisticsWindow* OpenStatistics(TMainFrm& window)
{
    auto* item = window.findChild<QAction*>(QStringLiteral("StatisticsAction"));
    if (!item)
        return nullptr;
    item->trigger();
    return window.findChild<TStatisticsWindow*>();
}

} // namespace

class WindowRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void gamesOfTheWindowAreCounted();
    void problemIsSaidOnceOverTheWindow();
    void problemIsSaidOverWhatTheTableShowsThen();
    void statisticsFollowTheGamesAndOtherRuns();
};

void WindowRecordTest::gamesOfTheWindowAreCounted()
{
    QTemporaryDir data;
    TRecordKeeper keeper(data.filePath(QStringLiteral("talvei")));
    TMainWindowFixture fixture;
    TMainFrm& window = fixture.window();
    window.SetRecordKeeper(&keeper);
    window.StartNewGame();
    window.StartNewGame(); // the first game is abandoned
    QCOMPARE(keeper.Record().Tally(kClassic).Abandoned(), 1);
    QVERIFY(keeper.GameInProgress());
    // The second played to its end; it counts as the caption counts it.
    std::mt19937_64 player(5);
    PlayToTheEnd(window, player);
    TRecordKeeper next(data.filePath(QStringLiteral("talvei")));
    next.Load();
    QCOMPARE(next.Record().Tally(kClassic).Finished(), 1);
    QCOMPARE(next.Record().Tally(kClassic).Abandoned(), 1);
    const QString caption = window.windowTitle();
    const TTally& counted = next.Record().Tally(kClassic);
    QVERIFY(caption.endsWith(QStringLiteral("%1:%2").arg(counted.Won()).arg(counted.Lost())));
    // A game with passing counts under its rules.
    window.TogglePassing();
    window.StartNewGame();
    PlayToTheEnd(window, player);
    QCOMPARE(keeper.Record().Tally({ "classic", "passing" }).Finished(), 1);

    window.ChooseOpponent(TOpponent::Master);
    QCOMPARE(keeper.Opponent(), TOpponent::Master);
    window.ChooseOpponent(TOpponent::Classic);
}

// A damaged record is set aside when read: the player is told in a warning that does not wait,
// over the window, with the game's title; the game goes on and nothing more is said.
void WindowRecordTest::problemIsSaidOnceOverTheWindow()
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("talvei"));
    QVERIFY(QDir().mkpath(folder));
    QFile damaged(QDir(folder).filePath(QLatin1String(TRecordFile::kFileName)));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"format":"talvei-record","version":1,"tall)");
    damaged.close();
    TRecordKeeper keeper(folder);
    TMainWindowFixture fixture;
    TMainFrm& window = fixture.window();
    window.SetRecordKeeper(&keeper);
    QSignalSpy told(&keeper, &TRecordKeeper::ProblemFound);
    keeper.Load();
    QCOMPARE(told.count(), 1);
    QCOMPARE(ProblemBoxes(window).size(), 1);
    QMessageBox* box = ProblemBoxes(window).first();
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->windowTitle(), AppTitle());
    QCOMPARE(box->text(), told.first().first().toString());
    QVERIFY(box->text().contains(QStringLiteral("record-unreadable-")));
    window.StartNewGame();
    window.StartNewGame();
    QCOMPARE(ProblemBoxes(window).size(), 1);
    // The keeper the window had before is no longer heard.
    window.SetRecordKeeper(nullptr);
    emit keeper.ProblemFound(QStringLiteral("-"));
    QCOMPARE(ProblemBoxes(window).size(), 1);
}

// A record that cannot be written is found when a game is counted: a game abandoned by a new deal
// is counted before the deal is drawn, a game played to its end once the end is drawn. The box
// comes over the table the player saw then.
void WindowRecordTest::problemIsSaidOverWhatTheTableShowsThen()
{
    QTemporaryDir data;
    TMainWindowFixture fixture;
    TMainFrm& window = fixture.window();
    QImage tableThen;
    for (const char* name : { "abandoned", "ended" }) {
        QFile blocker(data.filePath(QLatin1String(name)));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder's parent should be
        blocker.close();
        TRecordKeeper keeper(blocker.fileName() + QStringLiteral("/talvei"));
        window.SetRecordKeeper(&keeper);
        QObject::connect(&keeper, &TRecordKeeper::ProblemFound,
            [&window, &tableThen] { tableThen = window.TableBitmap().copy(); });
        window.StartNewGame();
        if (QLatin1String(name) == QLatin1String("abandoned")) {
            const QImage oldTable = window.TableBitmap().copy();
            window.StartNewGame();
            QCOMPARE(tableThen, oldTable);
            QVERIFY(window.TableBitmap() != oldTable);
        } else {
            std::mt19937_64 player(11);
            PlayToTheEnd(window, player);
            QCOMPARE(tableThen, window.TableBitmap());
        }
        window.SetRecordKeeper(nullptr);
    }
    QCOMPARE(ProblemBoxes(window).size(), 2);
}

// A thinking computer may end a game while the window is open; and the window, opened again,
// shows the games another run wrote since.
void WindowRecordTest::statisticsFollowTheGamesAndOtherRuns()
{
    QTemporaryDir data;
    const QString folder = data.filePath(QStringLiteral("talvei"));
    TRecordKeeper keeper(folder);
    TMainWindowFixture fixture;
    TMainFrm& window = fixture.window();
    window.SetRecordKeeper(&keeper);
    TStatisticsWindow* statistics = OpenStatistics(window);
    QVERIFY(statistics && statistics->isVisible());
    auto* table = statistics->findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0"));
    keeper.GameStarted();
    keeper.GameFinished(TGameResult::Won);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1"));
    statistics->close();
    QTRY_VERIFY(!window.findChild<TStatisticsWindow*>());
    {
        TRecordKeeper other(folder);
        other.GameStarted();
        other.GameFinished(TGameResult::Won);
    }
    statistics = OpenStatistics(window);
    QVERIFY(statistics && statistics->isVisible());
    table = statistics->findChild<QTableWidget*>(QStringLiteral("RecordTable"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("2"));
    QCOMPARE(table->item(0, 8)->text(), QStringLiteral("2 победы"));
    statistics->close();
}

QTEST_MAIN(WindowRecordTest)
#include "WindowRecordTest.moc"
