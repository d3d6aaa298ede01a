// Whole games of the lowest-card player against the computer, with nothing drawn and nothing
// heard. Run: build/default/bench/engine_bench --benchmark_filter=SelfPlay
//
// For an instruction count, "--games N" plays exactly N games of the same player from seed 1 and
// no benchmark:
//   valgrind --tool=callgrind build/default/bench/engine_bench --games 100000
// and the count per game is the difference to "--games 0", divided by N.
#include "Game.h"
#include "Mt64Random.h"
#include "SelfPlay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

void SelfPlayGames(benchmark::State& state)
{
    TMt64Random random(1);
    TNullObserver none;
    TGame game(random, none);
    long long commands = 0;
    for (auto _ : state)
        commands += PlayLowestCardGame(game);
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands/game"] = double(commands) / double(state.iterations());
}
BENCHMARK(SelfPlayGames);

void DealOnly(benchmark::State& state)
{
    TMt64Random random(1);
    TNullObserver none;
    TGame game(random, none);
    for (auto _ : state)
        benchmark::DoNotOptimize(game.DealCards());
}
BENCHMARK(DealOnly);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--games") == 0) {
        TMt64Random random(1);
        TNullObserver none;
        TGame game(random, none);
        const long games = std::atol(argv[2]);
        long long commands = 0;
        for (long g = 0; g < games; ++g)
            commands += PlayLowestCardGame(game);
        return commands < games ? 1 : 0; // uses the result, so that nothing is optimised away
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
