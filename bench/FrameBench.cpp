// One frame of the table: the picture painted anew from the state (tiled background, the
// computer's six backs, the 24-card deck with its trump, twelve cards in play) and copied to the
// window, in the real main window under the offscreen platform.
//
//   build/default/bench/frame_bench
//   QT_SCALE_FACTOR=2 build/default/bench/frame_bench    the same at device pixel ratio 2
//
// Each benchmark runs at each of the window's scales, its percentage after the name
// ("WholeFrame/150"): the table is drawn for the screen's ratio times the scale.
//
// Every frame is timed on its own; "median_us" is the median of the 1,000 frames of a run.
// The position is a picture, not a game: twelve cards in play beside a full deck and two full
// hands would be more than 36 cards, so the table repeats cards of the deck.
#include "MainWin.h"
#include "SilentCuePlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kFrames = 1000;

TGameState FullTable()
{
    TGameState s;
    int next = 1;
    s.Counts[kComputerSeat] = 6;
    for (int i = 0; i < 6; ++i)
        s.Hands[kComputerSeat].add(TCardNo(next++));
    s.DeckCount = 24;
    for (int i = 1; i <= 24; ++i)
        s.Deck[size_t(i)] = TCardNo(next++);
    s.Counts[kPlayerSeat] = 6;
    for (int i = 0; i < 6; ++i)
        s.Hands[kPlayerSeat].add(TCardNo(next++));
    s.TableCount = 12;
    for (int i = 1; i <= 12; ++i)
        s.TableCards[size_t(i)] = TCardNo(7 + i);
    return s;
}

// The main window, started in a folder that holds the build's own background tile.
struct TWindowUnderTest
{
    TWindowUnderTest()
    {
        const QString tile = QStringLiteral(TALVEI_DESK_TILE);
        if (!QFile::copy(tile, folder.filePath(QStringLiteral("Desk.bmp"))))
            qFatal("no background tile at %s (build talvei_runfiles first)", qPrintable(tile));
        QDir::setCurrent(folder.path());
        window = std::make_unique<TMainFrm>(1, &silence);
        window->show();
        QApplication::processEvents();
        window->Game().SetPosition(FullTable(), TStage::PlayerDefends);
        window->RedrawTable();
    }
    QTemporaryDir folder;
    TSilentCuePlayer silence;
    std::unique_ptr<TMainFrm> window;
};

TWindowUnderTest& Window()
{
    static TWindowUnderTest w;
    return w;
}

template <typename Frame> void TimeFrames(benchmark::State& state, Frame frame)
{
    std::vector<double> us;
    us.reserve(kFrames);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        us.push_back(took.count() * 1e6);
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p90_us"] = us[us.size() * 9 / 10];
}

// The window at the benchmark's scale, its argument in per cent.
TMainFrm& ScaledWindow(const benchmark::State& state)
{
    TMainFrm& window = *Window().window;
    window.SetScale(double(state.range(0)) / 100.0);
    QApplication::processEvents();
    return window;
}

// What a move costs the screen: RedrawTable paints the picture and repaints the window from it.
void WholeFrame(benchmark::State& state)
{
    TMainFrm& window = ScaledWindow(state);
    TimeFrames(state, [&] { window.RedrawTable(); });
}
BENCHMARK(WholeFrame)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The two halves: the picture alone, and the copy to the window alone.
void PictureOnly(benchmark::State& state)
{
    TMainFrm& window = ScaledWindow(state);
    // At the window's own ratio times its scale (QT_SCALE_FACTOR=2 measures a screen of twice the
    // density).
    window.BackBitmap(); // the design read in full
    TTablePicture picture(window.TableBitmap().deviceIndependentSize().toSize(),
        window.PictureRatio() * window.Scale());
    picture.SetDeskBitmap(QImage(QStringLiteral("Desk.bmp")));
    const QSize outer = window.OuterSize() / window.Scale();
    TimeFrames(
        state, [&] { picture.RedrawTable(window.State(), window.CardPictures(), true, outer); });
}
BENCHMARK(PictureOnly)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void CopyOnly(benchmark::State& state)
{
    TMainFrm& window = ScaledWindow(state);
    TimeFrames(state, [&] { window.FormPaint(); });
}
BENCHMARK(CopyOnly)
    ->Arg(100)
    ->Arg(125)
    ->Arg(150)
    ->Arg(200)
    ->Iterations(kFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Window().window.reset();
    return 0;
}
