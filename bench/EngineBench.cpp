// Whole games against the computer, with nothing drawn and nothing heard: the lowest-legal-card
// player (SelfPlayGames) and a player of random legal moves (SelfPlayRandomMoves).
// Run: build/default/bench/engine_bench --benchmark_filter=SelfPlay
//
// For an instruction count, "--games N" plays exactly N games of the lowest-legal-card player from
// seed 1 and no benchmark:
//   valgrind --tool=callgrind build/default/bench/engine_bench --games 100000
// and the count per game is the difference to "--games 0", divided by N. "--random-games N" does
// the same with the player of random legal moves. A third argument "--passing" plays them with
// passing (the lowest legal card then also passes, where a card can only pass).
// "--position-games N" plays the lowest-card games on the position alone, without the game's
// commands: what the rules themselves cost.
#include "GameSession.h"
#include "Mt64Random.h"
#include "SelfPlay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

void Report(benchmark::State& state, long long commands)
{
    state.SetItemsProcessed(state.iterations());
    state.counters["games/s"]
        = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands/game"] = double(commands) / double(state.iterations());
}

// The lowest legal card, else the button.
void SelfPlayGames(benchmark::State& state)
{
    TNullObserver none;
    TGameSession session(1, none);
    TGame& game = session.Game();
    long long commands = 0;
    for (auto _ : state)
        commands += PlayLowestCardGame(game);
    Report(state, commands);
}
BENCHMARK(SelfPlayGames);

// The same with passing: the classic computer passes by its rule, the player with a card that can
// only pass.
void SelfPlayGamesPassing(benchmark::State& state)
{
    TNullObserver none;
    TGameSession session(1, none);
    TGame& game = session.Game();
    game.SetRules({ TRuleSet::Passing });
    long long commands = 0;
    for (auto _ : state)
        commands += PlayLowestCardGame(game);
    Report(state, commands);
}
BENCHMARK(SelfPlayGamesPassing);

// A uniformly random legal move: longer games, and the stages and branches in a less regular
// order.
void SelfPlayRandomMoves(benchmark::State& state)
{
    TMt64Random choices(2);
    TNullObserver none;
    TGameSession session(1, none);
    TGame& game = session.Game();
    long long commands = 0;
    for (auto _ : state)
        commands += PlayRandomMoveGame(game, choices);
    Report(state, commands);
}
BENCHMARK(SelfPlayRandomMoves);

void DealOnly(benchmark::State& state)
{
    TNullObserver none;
    TGameSession session(1, none);
    TGame& game = session.Game();
    for (auto _ : state)
        benchmark::DoNotOptimize(game.DealCards());
}
BENCHMARK(DealOnly);

} // namespace

int main(int argc, char** argv)
{
    const bool passing = argc == 4 && std::strcmp(argv[3], "--passing") == 0;
    const bool counted = argc == 3 || passing;
    const bool lowest = counted && std::strcmp(argv[1], "--games") == 0;
    const bool randomMoves = counted && std::strcmp(argv[1], "--random-games") == 0;
    if (argc == 3 && std::strcmp(argv[1], "--position-games") == 0) {
        TMt64Random random(1);
        TPlayState play;
        const long games = std::atol(argv[2]);
        long long moves = 0;
        for (long g = 0; g < games; ++g)
            moves += PlayLowestCardOnPosition(play, random);
        return moves < games ? 1 : 0;
    }
    if (lowest || randomMoves) {
        TMt64Random choices(2);
        TNullObserver none;
        TGameSession session(1, none);
        TGame& game = session.Game();
        if (passing)
            game.SetRules({ TRuleSet::Passing });
        const long games = std::atol(argv[2]);
        long long commands = 0;
        for (long g = 0; g < games; ++g)
            commands += lowest ? PlayLowestCardGame(game) : PlayRandomMoveGame(game, choices);
        return commands < games ? 1 : 0; // uses the result, so that nothing is optimised away
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
