// Two seats play each other on paired deals: every deal twice, each seat once in the player's
// chair and once in the computer's, so that the luck of the deal weighs the same on both. The
// chairs differ in their rules (who leads the first bout, the player's attack limit, who throws
// in when a side takes), so both results are given apart as well as together.
//
// Run: build/default/bench/tournament [--deals N] [--first-seed S] [--threads T]
//   [--report-every K] A B
//   A, B: classic, policy (the play-outs' rule of thumb), strong, master, ceiling (a seat that sees
//   both hands and the deck order: how far a fair seat could at best get), or a budget of one's own
//   (TSearchBudget) as
//   search:SAMPLES:SOLVE_DECK:SOLVED_SAMPLES:SAMPLE_NODES:DECISION_NODES:ENDGAME_NODES. Deal d uses
//   the run seed S + d (its deal stream, and the opponent stream for the seat in the computer's
//   chair), so a line of the table replays.
// It prints A's wins, losses and draws with 95 % intervals (Wilson), and the decision times of
// both seats over every decision with more than one move: median, 99th percentile and maximum,
// in CPU time of the deciding thread (the work on one core) and on the clock. With one thread,
// --report-every K prints the table so far after every K deals.
#include "CeilingSeat.h"
#include "ClassicComputer.h"
#include "GameSession.h"
#include "PlayoutPolicy.h"
#include "RandomStreams.h"
#include "SearchSeat.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <time.h>
#include <vector>

namespace {

double ThreadCpuMicros()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Times the decisions of a seat that had a choice to make.
class TTimedSeat final : public ISeat
{
public:
    explicit TTimedSeat(std::unique_ptr<ISeat> seat)
        : m_seat(std::move(seat))
    { }
    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        const int moves
            = view.Legal().count() + view.Transfers().count() + (view.CanPass() ? 1 : 0);
        const double cpuStart = ThreadCpuMicros();
        const auto start = std::chrono::steady_clock::now();
        const TMove move = m_seat->DecideMove(view);
        const auto end = std::chrono::steady_clock::now();
        if (moves > 1) {
            Micros.push_back(float(ThreadCpuMicros() - cpuStart));
            WallMicros.push_back(
                float(std::chrono::duration<double, std::micro>(end - start).count()));
        }
        return move;
    }
    // The time the deciding thread spent on one core, whatever else the machine runs; and the
    // time on the clock, which other work on the machine stretches.
    std::vector<float> Micros;
    std::vector<float> WallMicros;

private:
    std::unique_ptr<ISeat> m_seat;
};

struct TTally
{
    long wins = 0, losses = 0, draws = 0;
    void Add(const TTally& o)
    {
        wins += o.wins;
        losses += o.losses;
        draws += o.draws;
    }
    long Games() const { return wins + losses + draws; }
};

// The play-outs' rule of thumb as a seat, to see what the search adds to it; it reads only what
// the view shows, so any sample of the hidden cards serves.
class TPolicySeat final : public ISeat
{
public:
    explicit TPolicySeat(TMt64Random& random)
        : m_random(random)
    { }
    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        return TMove::Of(TPlayoutPolicy::Choose(TSearchSeat::Sample(view, m_random)));
    }

private:
    TMt64Random& m_random;
};

// The game each thread plays now, for a ceiling seat to see through.
thread_local const TGame* t_game = nullptr;

class TCeilingOnGame final : public ISeat
{
public:
    TCardNo Decide(const TSeatView& view) override { return DecideMove(view).Code(); }
    TMove DecideMove(const TSeatView& view) override
    {
        m_seat.Watch(*t_game);
        return m_seat.DecideMove(view);
    }

private:
    TCeilingSeat m_seat;
};

// A seat of the named kind with its own random source, or null for an unknown name.
std::unique_ptr<ISeat> MakeSeat(const std::string& name, TMt64Random& random)
{
    if (name == "classic")
        return std::make_unique<TClassicComputer>();
    if (name == "policy")
        return std::make_unique<TPolicySeat>(random);
    if (name == "strong")
        return std::make_unique<TSearchSeat>(TSearchBudget::Strong(), random);
    if (name == "master")
        return std::make_unique<TSearchSeat>(TSearchBudget::Master(), random);
    if (name == "ceiling")
        return std::make_unique<TCeilingOnGame>();
    TSearchBudget b;
    if (std::sscanf(name.c_str(), "search:%d:%d:%d:%ld:%ld:%ld", &b.samples, &b.solveDeckAtMost,
            &b.solvedSamples, &b.sampleNodes, &b.decisionNodes, &b.endgameNodes)
        == 6)
        return std::make_unique<TSearchSeat>(b, random);
    return nullptr;
}

// One game of the deal; +1 when the seat in the player's chair wins, -1 when it loses.
int PlayGame(std::uint64_t seed, TRules rules, ISeat& player, ISeat& computer,
    TMt64Random& playerRandom, TMt64Random& computerRandom)
{
    computerRandom.Seed(StreamSeed(seed, TStream::Opponent));
    playerRandom.Seed(StreamSeed(~seed, TStream::Opponent));
    TNullObserver none;
    TGameSession session(seed, none);
    const TGame& game = session.Game();
    t_game = &game;
    session.SetComputerSeat(&computer);
    session.SetRules(rules);
    session.NewGame();
    // With passing two seats may pass cards back and forth for ever: a game that runs far longer
    // than any real one is stopped and counted as a draw.
    constexpr int kMoveLimit = 5000;
    for (int moves = 0; game.Stage() != TStage::Idle; ++moves) {
        if (moves == kMoveLimit) {
            std::fprintf(stderr, "seed %llu: stopped after %d moves, counted as a draw\n",
                (unsigned long long)seed, moves);
            return 0;
        }
        const TMove move = player.DecideMove(game.PlayerView());
        if (move.kind == TMoveKind::Pass) {
            session.PressActionButton();
        } else if (move.kind == TMoveKind::Transfer ? !session.TransferCard(move.card)
                                                    : !session.PlayCard(move.card)) {
            std::fprintf(stderr, "seed %llu: the player's seat chose a refused move %d\n",
                (unsigned long long)seed, move.Code());
            std::exit(2);
        }
    }
    return game.State().Wins - game.State().Losses;
}

struct TWorker
{
    TTally asPlayer, asComputer;
    std::vector<float> timesA, timesB, wallA, wallB;
};

// The Wilson score interval of k successes in n at 95 %, in per cent.
void PrintShare(const char* what, long k, long n)
{
    const double z = 1.959964;
    const double p = n > 0 ? double(k) / double(n) : 0.0;
    const double nn = double(n);
    const double centre = (p + z * z / (2 * nn)) / (1 + z * z / nn);
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / (1 + z * z / nn);
    std::printf("  %-7s %6ld  %5.1f %%  [%5.1f, %5.1f]\n", what, k, 100 * p, 100 * (centre - half),
        100 * (centre + half));
}

void PrintTally(const char* title, const TTally& t)
{
    std::printf("%s: %ld games\n", title, t.Games());
    PrintShare("wins", t.wins, t.Games());
    PrintShare("losses", t.losses, t.Games());
    PrintShare("draws", t.draws, t.Games());
}

void PrintTimes(const std::string& name, const char* kind, std::vector<float> micros)
{
    if (micros.empty() || name == "classic")
        return;
    std::sort(micros.begin(), micros.end());
    std::printf("%s decision times (%s): %zu decisions, median %.2f ms, 99th percentile %.2f ms, "
                "max %.2f ms\n",
        name.c_str(), kind, micros.size(), micros[micros.size() / 2] / 1000.0,
        micros[micros.size() * 99 / 100] / 1000.0, micros.back() / 1000.0);
}

// The table of a run so far: the first seat's tallies and both seats' decision times.
void Report(const std::string& a, const std::string& b, TRules rules, long deals,
    std::uint64_t first, const TWorker& all)
{
    std::printf("%s against %s, %ld paired deals from seed %llu%s\n", a.c_str(), b.c_str(), deals,
        (unsigned long long)first, rules.Passing() ? ", with passing" : "");
    PrintTally((a + " in the player's chair").c_str(), all.asPlayer);
    PrintTally((a + " in the computer's chair").c_str(), all.asComputer);
    TTally both = all.asPlayer;
    both.Add(all.asComputer);
    PrintTally((a + " in both chairs").c_str(), both);
    PrintTimes(a, "thread CPU", all.timesA);
    PrintTimes(a, "clock", all.wallA);
    if (b != a) {
        PrintTimes(b, "thread CPU", all.timesB);
        PrintTimes(b, "clock", all.wallB);
    }
    std::fflush(stdout);
}

// Plays the deals of one thread; with reportEvery, a table after every so many of them (a single
// thread's run then can be stopped at any time and still says what it found).
void Run(const std::string& a, const std::string& b, TRules rules, std::uint64_t first, long deals,
    int threads, int index, long reportEvery, TWorker& out)
{
    TMt64Random randomA(0), randomB(0);
    TTimedSeat seatA(MakeSeat(a, randomA));
    TTimedSeat seatB(MakeSeat(b, randomB));
    for (long d = index; d < deals; d += threads) {
        const std::uint64_t seed = first + std::uint64_t(d);
        const int r1 = PlayGame(seed, rules, seatA, seatB, randomA, randomB);
        (r1 > 0 ? out.asPlayer.wins : r1 < 0 ? out.asPlayer.losses : out.asPlayer.draws)++;
        const int r2 = PlayGame(seed, rules, seatB, seatA, randomB, randomA);
        (r2 < 0 ? out.asComputer.wins : r2 > 0 ? out.asComputer.losses : out.asComputer.draws)++;
        const long done = d / threads + 1;
        if (reportEvery > 0 && done % reportEvery == 0 && d + threads < deals) {
            TWorker sofar = out;
            sofar.timesA = seatA.Micros;
            sofar.timesB = seatB.Micros;
            sofar.wallA = seatA.WallMicros;
            sofar.wallB = seatB.WallMicros;
            Report(a, b, rules, done, first, sofar);
        }
    }
    out.timesA = std::move(seatA.Micros);
    out.timesB = std::move(seatB.Micros);
    out.wallA = std::move(seatA.WallMicros);
    out.wallB = std::move(seatB.WallMicros);
}

} // namespace

int main(int argc, char** argv)
{
    long deals = 1000;
    std::uint64_t first = 1;
    int threads = 1;
    long reportEvery = 0;
    TRules rules;
    std::string badRules;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (value && std::strcmp(argv[i], "--deals") == 0)
            deals = std::atol(argv[++i]);
        else if (value && std::strcmp(argv[i], "--first-seed") == 0)
            first = std::strtoull(argv[++i], nullptr, 10);
        else if (value && std::strcmp(argv[i], "--threads") == 0)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (value && std::strcmp(argv[i], "--report-every") == 0)
            reportEvery = std::atol(argv[++i]);
        else if (value && std::strcmp(argv[i], "--rules") == 0 && badRules.empty()) {
            const std::string name = argv[++i];
            if (name == "passing")
                rules.set = TRuleSet::Passing;
            else if (name != "classic")
                badRules = name;
        } else
            names.emplace_back(argv[i]);
    }
    TMt64Random probe(0);
    if (names.size() != 2 || !badRules.empty() || !MakeSeat(names[0], probe)
        || !MakeSeat(names[1], probe)) {
        std::fprintf(stderr,
            "usage: tournament [--deals N] [--first-seed S] [--threads T] [--report-every K] "
            "[--rules classic|passing] A B\n  A, B: classic, policy, strong, master or "
            "search:SAMPLES:SOLVE_DECK:SOLVED_SAMPLES:SAMPLE_NODES:DECISION_NODES:ENDGAME_NODES\n");
        return 1;
    }
    std::vector<TWorker> workers { std::size_t(threads) };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(Run, names[0], names[1], rules, first, deals, threads, t,
            threads == 1 ? reportEvery : 0, std::ref(workers[std::size_t(t)]));
    for (std::thread& t : pool)
        t.join();
    TWorker all;
    for (TWorker& w : workers) {
        all.asPlayer.Add(w.asPlayer);
        all.asComputer.Add(w.asComputer);
        all.timesA.insert(all.timesA.end(), w.timesA.begin(), w.timesA.end());
        all.timesB.insert(all.timesB.end(), w.timesB.begin(), w.timesB.end());
        all.wallA.insert(all.wallA.end(), w.wallA.begin(), w.wallA.end());
        all.wallB.insert(all.wallB.end(), w.wallB.begin(), w.wallB.end());
    }
    Report(names[0], names[1], rules, deals, first, all);
    return 0;
}
