// A random player drives the real main window for tens of thousands of user events and, after
// every one, compares what the window shows with what the game holds.
//
//   TALVEI_MONKEY_SEED=n    another run (the suite always plays the same one; the seed is
//                           printed at the start, so any run can be repeated)
//   TALVEI_MONKEY_EVENTS=n  a longer or shorter run (20000 by default)
//   TALVEI_MONKEY_GAMES=n   play until n games have ended, printing the memory in use after
//                           start-up and every ten games (for the performance notes)
//   TALVEI_MONKEY_OPPONENT=classic|strong|master
//                           the computer of the whole run (classic by default)
#include "Monkey.h"
#include "CountingCuePlayer.h"
#include "MainWindowTestCase.h"
#include "WindowAgreement.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <chrono>
#include <deque>
#include <optional>

#include <malloc.h>

namespace {

constexpr int kDefaultEvents = 20000;
constexpr size_t kLogLength = 25;

std::uint64_t SeedOfThisRun()
{
    bool ok = false;
    const qulonglong given = qEnvironmentVariable("TALVEI_MONKEY_SEED").toULongLong(&ok);
    // A fixed default keeps the suite's run the same every time; new runs are asked for by seed.
    return ok ? given : 20261215;
}

int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// VmRSS and VmHWM of this process, and the bytes its heap has handed out and not had back: when
// the resident size grows and the heap in use does not, the growth is the allocator's, not ours.
QString MemoryInUse()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    QStringList found;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:") || line.startsWith("VmHWM:"))
            found << QString::fromLatin1(line.simplified());
    found << QStringLiteral("heap in use: %1 kB").arg(mallinfo2().uordblks / 1024);
    return found.join(QStringLiteral(" "));
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        TALVEI_REQUIRE_DESIGNS();
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void randomPlay()
    {
        const std::uint64_t seed = SeedOfThisRun();
        const int events = EnvNumber("TALVEI_MONKEY_EVENTS", kDefaultEvents);
        const int games = EnvNumber("TALVEI_MONKEY_GAMES", 0);
        qInfo("monkey seed %llu (TALVEI_MONKEY_SEED=%llu repeats this run)",
            (unsigned long long)seed, (unsigned long long)seed);

        const QString opponentWord = qEnvironmentVariable("TALVEI_MONKEY_OPPONENT", "classic");
        const std::optional<TOpponent> opponent = OpponentFromWord(opponentWord.toStdString());
        QVERIFY2(opponent, "TALVEI_MONKEY_OPPONENT is classic, strong or master");

        TMainWindowFixture fixture(true, seed);
        TMainFrm& window = fixture.window();
        window.ChooseOpponent(*opponent);
        TCountingCuePlayer cues;
        window.SetCuePlayer(&cues);
        TMonkey monkey(window, seed);
        if (games > 0)
            qInfo("after start-up: %s", qPrintable(MemoryInUse()));

        std::deque<QString> log;
        bool aGameHasEnded = false;
        int gamesEnded = 0;
        int step = 0;
        for (; games > 0 ? gamesEnded < games : step < events; ++step) {
            const TStage stageBefore = window.Game().Stage();
            const int scoreBefore = window.State().Wins + window.State().Losses;
            log.push_back(QStringLiteral("%1: ").arg(step) + monkey.Step());
            if (log.size() > kLogLength)
                log.pop_front();
            const bool ended
                = (stageBefore != TStage::Idle && window.Game().Stage() == TStage::Idle)
                || window.State().Wins + window.State().Losses != scoreBefore;
            // A drawn game that ends on the first click of a double-click on the action button
            // and restarts on the second leaves neither the stage nor the score changed; the
            // score in the caption is then the only sign, and the check still holds it to the
            // score of the game.
            aGameHasEnded
                = aGameHasEnded || ended || window.windowTitle().contains(QStringLiteral("Счёт"));
            if (ended && ++gamesEnded % 10 == 0 && games > 0)
                qInfo("after %d games: %s", gamesEnded, qPrintable(MemoryInUse()));

            QString fault = WindowDisagreement(window, aGameHasEnded);
            if (fault.isEmpty())
                fault = monkey.ModalFault();
            if (!fault.isEmpty()) {
                QStringList lines(log.begin(), log.end());
                QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4")
                                     .arg(seed)
                                     .arg(step)
                                     .arg(fault, lines.join(QStringLiteral("\n  ")))));
            }
        }
        QVERIFY(!QApplication::activeModalWidget());
        qInfo("%d events, %d games ended, %d modal windows closed, %ld cues (%ld synchronous), "
              "%d links opened",
            step, gamesEnded, monkey.ModalWindowsSeen(), cues.cues, cues.syncCues,
            monkey.UrlsOpened());
        // A monkey that never finishes a game has not exercised the end of one.
        QVERIFY(gamesEnded > 0);
    }
};

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
