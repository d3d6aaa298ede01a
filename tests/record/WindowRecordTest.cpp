// The main window tells the record of its games: a deal, a game played to its end, a new game in
// the middle of one, the opponent chosen; "Игра" → "Статистика…" opens the record's window. The
// record is in a temporary folder.
#include "MainWindowFixture.h"
#include "RecordKeeper.h"
#include "StatisticsWindow.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <random>

namespace {

const TRecordKey kClassic { "classic", "classic" };

} // namespace

class WindowRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void gamesOfTheWindowAreCounted();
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
    // The second played to its end by random commands; it counts as the caption counts it.
    std::mt19937_64 player(5);
    for (int n = 0; window.Game().Stage() != TStage::Idle; ++n) {
        QVERIFY2(n < 5000, "a game that does not end");
        if (player() % 4 == 0 || !window.Game().PlayCard(int(player() % 36) + 1))
            window.Game().PressActionButton();
    }
    TRecordKeeper next(data.filePath(QStringLiteral("talvei")));
    next.Load();
    QCOMPARE(next.Record().Tally(kClassic).Finished(), 1);
    QCOMPARE(next.Record().Tally(kClassic).Abandoned(), 1);
    const QString caption = window.windowTitle();
    const TTally& counted = next.Record().Tally(kClassic);
    QVERIFY(caption.endsWith(QStringLiteral("%1:%2").arg(counted.Won()).arg(counted.Lost())));

    window.ChooseOpponent(TOpponent::Master);
    QCOMPARE(keeper.Opponent(), TOpponent::Master);
    window.ChooseOpponent(TOpponent::Classic);

    auto* item = window.findChild<QAction*>(QStringLiteral("StatisticsAction"));
    QVERIFY(item);
    item->trigger();
    auto* statistics = window.findChild<TStatisticsWindow*>();
    QVERIFY(statistics && statistics->isVisible());
    statistics->close();
}

QTEST_MAIN(WindowRecordTest)
#include "WindowRecordTest.moc"
