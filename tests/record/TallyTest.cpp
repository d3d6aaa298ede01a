// The counts, streaks and last results of one line of the record, and a record of many lines
// taking the games of two windows.
#include "Record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Results written as letters: "WWLDA".
TTally Played(const std::string& letters)
{
    TTally tally;
    for (char letter : letters)
        tally.Add(*OutcomeFromLetter(letter));
    return tally;
}

std::string Letters(const std::deque<TOutcome>& outcomes)
{
    std::string letters;
    for (TOutcome outcome : outcomes)
        letters += char(outcome);
    return letters;
}

struct TTallyCase
{
    const char* games;
    std::int64_t won, lost, drawn, abandoned;
    TStreak streak;
    std::int64_t longest;
};

constexpr auto W = TOutcome::Won;
constexpr auto L = TOutcome::Lost;
constexpr auto D = TOutcome::Drawn;

const TTallyCase kTallies[] = {
    { "", 0, 0, 0, 0, {}, 0 },
    { "W", 1, 0, 0, 0, { W, 1 }, 1 },
    { "WWWLW", 4, 1, 0, 0, { W, 1 }, 3 },
    { "LLD", 0, 2, 1, 0, { D, 1 }, 0 },
    { "WWDDD", 2, 0, 3, 0, { D, 3 }, 2 },
    // An abandoned game counts as abandoned, not as a loss, and ends the streak.
    { "WWA", 2, 0, 0, 1, {}, 2 },
    { "WWAW", 3, 0, 0, 1, { W, 1 }, 2 },
    { "LLALL", 0, 4, 0, 1, { L, 2 }, 0 },
    { "AAA", 0, 0, 0, 3, {}, 0 },
};

TEST(Tally, CountsAndStreaks)
{
    for (const TTallyCase& c : kTallies) {
        SCOPED_TRACE(c.games);
        const TTally tally = Played(c.games);
        EXPECT_EQ(tally.Won(), c.won);
        EXPECT_EQ(tally.Lost(), c.lost);
        EXPECT_EQ(tally.Drawn(), c.drawn);
        EXPECT_EQ(tally.Abandoned(), c.abandoned);
        EXPECT_EQ(tally.Finished(), c.won + c.lost + c.drawn);
        EXPECT_EQ(tally.Streak(), c.streak);
        EXPECT_EQ(tally.LongestWinningStreak(), c.longest);
        EXPECT_EQ(Letters(tally.Last()), c.games);
        // What a file holds comes back as it was.
        EXPECT_EQ(TTally::Restore(tally.Figures()), tally);
    }
}

TEST(Tally, KeepsTheLast200ResultsButCountsAll)
{
    std::string games(150, 'L');
    games += std::string(100, 'W');
    const TTally tally = Played(games);
    EXPECT_EQ(tally.Last().size(), TTally::kLastKept);
    EXPECT_EQ(Letters(tally.Last()), games.substr(50));
    EXPECT_EQ(tally.Lost(), 150);
    EXPECT_EQ(tally.Won(), 100);
    EXPECT_EQ(tally.Streak(), (TStreak { W, 100 }));
    EXPECT_EQ(tally.LongestWinningStreak(), 100);
    // A streak longer than the results kept is still a whole one once restored.
    EXPECT_EQ(TTally::Restore(tally.Figures()), tally);
}

TEST(Tally, WinShareLeavesOutAbandonedGames)
{
    EXPECT_FALSE(Played("").WinShare());
    EXPECT_FALSE(Played("AA").WinShare());
    EXPECT_DOUBLE_EQ(*Played("WLAWD").WinShare(), 0.5);
}

TEST(Tally, RollingWinShare)
{
    struct TCase
    {
        const char* games;
        std::size_t window;
        std::vector<double> shares;
    } const cases[] = {
        { "", 3, {} },
        // Fewer games than the window: the share so far after each.
        { "WL", 3, { 1.0, 0.5 } },
        { "WLL", 3, { 1.0 / 3 } },
        { "WLLWWW", 3, { 1.0 / 3, 1.0 / 3, 2.0 / 3, 1.0 } },
        // Abandoned games are skipped.
        { "WALALWAWW", 3, { 1.0 / 3, 1.0 / 3, 2.0 / 3, 1.0 } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.games);
        const std::vector<double> shares = Played(c.games).RollingWinShare(c.window);
        ASSERT_EQ(shares.size(), c.shares.size());
        for (std::size_t i = 0; i < shares.size(); ++i)
            EXPECT_DOUBLE_EQ(shares[i], c.shares[i]);
    }
}

// Figures that no sequence of games makes: a file that holds them is damaged.
TEST(Tally, RestoreRefusesFiguresThatContradictEachOther)
{
    using F = TTally::TFigures;
    const struct
    {
        const char* fault;
        F figures;
    } cases[] = {
        { "negative count", { -1, 0, 0, 0, {}, 0, {} } },
        { "counts without results", { 1, 0, 0, 0, { W, 1 }, 1, {} } },
        { "more results than counted", { 1, 0, 0, 0, { W, 2 }, 2, { W, W } } },
        { "streak of a result never counted", { 0, 1, 0, 0, { W, 1 }, 0, { L } } },
        { "streak longer than its count", { 2, 0, 0, 0, { W, 3 }, 3, { W, W } } },
        { "streak not ending the results", { 1, 1, 0, 0, { W, 1 }, 1, { W, L } } },
        { "streak shorter than its results", { 2, 0, 0, 0, { W, 1 }, 2, { W, W } } },
        { "streak after an abandoned game",
            { 1, 0, 0, 1, { W, 1 }, 1, { W, TOutcome::Abandoned } } },
        { "no streak after a finished game", { 1, 0, 0, 0, {}, 1, { W } } },
        { "abandoned as a streak",
            { 0, 0, 0, 1, { TOutcome::Abandoned, 1 }, 0, { TOutcome::Abandoned } } },
        { "longest below the current", { 2, 0, 0, 0, { W, 2 }, 1, { W, W } } },
        { "longest above the wins", { 1, 0, 0, 0, { W, 1 }, 2, { W } } },
        { "too many results", { 201, 0, 0, 0, { W, 201 }, 201, std::vector<TOutcome>(201, W) } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_FALSE(TTally::Restore(c.figures));
    }
}

TEST(Record, KeysAreOpponentAndRules)
{
    TRecord record;
    record.Add({ { "classic", "classic" }, W });
    record.Add({ { "master", "classic" }, L });
    record.Add({ { "classic", "passing" }, D });
    EXPECT_EQ(record.Tallies().size(), 3u);
    EXPECT_EQ(record.Tally({ "classic", "classic" }).Won(), 1);
    EXPECT_EQ(record.Tally({ "master", "classic" }).Lost(), 1);
    EXPECT_EQ(record.Tally({ "classic", "passing" }).Drawn(), 1);
    EXPECT_EQ(record.Tally({ "strong", "classic" }).Finished(), 0);
}

// Two windows each apply their own games to the record they find on disk: whichever writes first,
// every game is counted once, and each window's games keep their order.
TEST(Record, TwoWindowsGamesAreAllCounted)
{
    const TRecordKey classic { "classic", "classic" };
    TRecord disk;
    disk.Add({ classic, W });
    const std::vector<TRecordEvent> first { { classic, W }, { classic, W } };
    const std::vector<TRecordEvent> second { { classic, L }, { { "strong", "classic" }, D } };

    TRecord oneThenTwo = disk;
    oneThenTwo.Apply(first);
    oneThenTwo.Apply(second);
    TRecord twoThenOne = disk;
    twoThenOne.Apply(second);
    twoThenOne.Apply(first);
    for (const TRecord* record : { &oneThenTwo, &twoThenOne }) {
        EXPECT_EQ(record->Tally(classic).Won(), 3);
        EXPECT_EQ(record->Tally(classic).Lost(), 1);
        EXPECT_EQ(record->Tally({ "strong", "classic" }).Drawn(), 1);
    }
    EXPECT_EQ(Letters(oneThenTwo.Tally(classic).Last()), "WWWL");
    EXPECT_EQ(oneThenTwo.Tally(classic).LongestWinningStreak(), 3);
    EXPECT_EQ(Letters(twoThenOne.Tally(classic).Last()), "WLWW");
    EXPECT_EQ(twoThenOne.Tally(classic).LongestWinningStreak(), 2);
}

} // namespace
