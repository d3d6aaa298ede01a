// Whole games in the real main window against a computer, the player laying its lowest legal card
// (or pressing the button), under the offscreen platform: how long the computer thinks, and how
// long the window's event loop goes without turning meanwhile. A timer asks to fire every
// millisecond; the longest gap between two of its turns is the longest the window could not
// paint or answer.
//
//   build/default/bench/thinking_stall [--games N] [--seed S] classic|strong|master
//
// Prints the thinking times (from the command to the computer's move on the table: median, 99th
// percentile, maximum) and the event loop's longest gap in each command, thinking or not (median
// and maximum over the commands): with the classic computer, which answers within the command,
// that is the cost of a command and its paints; a stronger one should add nothing to it.
#include "MainWin.h"
#include "SilentCuePlayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int games = 20;
    std::uint64_t seed = 1;
    const char* opponentWord = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--games") == 0 && i + 1 < argc)
            games = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else
            opponentWord = argv[i];
    }
    const auto opponent = OpponentFromWord(opponentWord ? opponentWord : "");
    if (!opponent || games < 1) {
        std::fprintf(
            stderr, "usage: thinking_stall [--games N] [--seed S] classic|strong|master\n");
        return 2;
    }

    QTemporaryDir folder;
    QFile::copy(QStringLiteral(TALVEI_DESK_TILE), folder.filePath(QStringLiteral("Desk.bmp")));
    QDir::setCurrent(folder.path());
    TSilentCuePlayer silence;
    TMainFrm window(seed, &silence);
    window.show();
    window.ChooseOpponent(*opponent);
    window.Game().AnimationOn = false;

    QElapsedTimer clock;
    clock.start();
    qint64 lastTurn = 0, longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTurn);
        lastTurn = now;
    });
    ticker.start();

    std::vector<double> thinkingMs, gapMs;
    for (int played = 0; played < games;) {
        const TCardNo card = window.Game().LegalCards().lowest();
        QApplication::processEvents();
        lastTurn = clock.nsecsElapsed();
        longestGap = 0;
        const qint64 start = clock.nsecsElapsed();
        if (window.Stage() == TStage::Idle)
            window.StartNewGame();
        else if (card != 0)
            window.PlayCard(window.Cards(card));
        else
            window.PressActionButton();
        const bool thought = window.Thinking();
        while (window.Thinking())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (thought)
            thinkingMs.push_back(double(clock.nsecsElapsed() - start) / 1e6);
        QApplication::processEvents(); // the timer's turn after the command
        gapMs.push_back(double(std::max(longestGap, clock.nsecsElapsed() - lastTurn)) / 1e6);
        if (window.Stage() == TStage::Idle)
            ++played;
    }
    std::printf("%s, %d games from seed %llu: %zu commands thought off the window's thread\n",
        opponentWord, games, static_cast<unsigned long long>(seed), thinkingMs.size());
    std::printf("thinking  ms: median %.1f  p99 %.1f  max %.1f\n", Percentile(thinkingMs, 0.5),
        Percentile(thinkingMs, 0.99), Percentile(thinkingMs, 1.0));
    std::printf("event loop's longest gap in a command, ms: median %.2f  max %.2f\n",
        Percentile(gapMs, 0.5), Percentile(gapMs, 1.0));
    return 0;
}
