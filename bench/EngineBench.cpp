// Whole games of the lowest-card player against the computer, with nothing drawn and nothing
// heard. Run: build/default/bench/engine_bench --benchmark_filter=SelfPlay
#include "Game.h"
#include "Mt64Random.h"
#include "SelfPlay.h"

#include <benchmark/benchmark.h>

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

BENCHMARK_MAIN();
