#pragma once

// One line of the player's record: the games against one opponent under one rule set. Plain C++,
// no Qt: the counts, the streaks and the last results are worked out here and tested alone.
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

// How a game left the record: won, lost or drawn when it ended, abandoned when a new game or the
// end of the run came in the middle of it. The letter is the one the record file keeps.
enum class TOutcome : char { Won = 'W', Lost = 'L', Drawn = 'D', Abandoned = 'A' };

std::optional<TOutcome> OutcomeFromLetter(char letter);

// The games in a row with the same result at the end of the record. An abandoned game is neither
// a win nor a loss, but it ends any streak: leaving a game that is going badly keeps no streak
// alive.
struct TStreak
{
    std::optional<TOutcome> result; // Won, Lost or Drawn; none after an abandoned game or at first
    std::int64_t length = 0;
    bool operator==(const TStreak&) const = default;
};

class TTally
{
public:
    // The results kept in order, oldest first; older ones are dropped (the counts keep them).
    static constexpr std::size_t kLastKept = 200;
    // The largest count: a count stops there (and the streak with it) rather than overflow, so
    // that every tally sums without overflow and reads back as it was written. No player gets
    // near it; a damaged or hand-made file may.
    static constexpr std::int64_t kMostCount = std::int64_t(1) << 60;

    // The figures as a file holds them; Restore refuses any that do not fit together.
    struct TFigures
    {
        std::int64_t won = 0;
        std::int64_t lost = 0;
        std::int64_t drawn = 0;
        std::int64_t abandoned = 0;
        TStreak streak;
        std::int64_t longestWinningStreak = 0;
        std::vector<TOutcome> last;
    };

    void Add(TOutcome outcome);

    std::int64_t Finished() const { return m_won + m_lost + m_drawn; }
    std::int64_t Won() const { return m_won; }
    std::int64_t Lost() const { return m_lost; }
    std::int64_t Drawn() const { return m_drawn; }
    std::int64_t Abandoned() const { return m_abandoned; }
    const TStreak& Streak() const { return m_streak; }
    std::int64_t LongestWinningStreak() const { return m_longestWinningStreak; }
    const std::deque<TOutcome>& Last() const { return m_last; }
    // The share of wins among the games finished, 0..1; none before the first.
    std::optional<double> WinShare() const;
    // The share of wins in each window of `window` finished games among the last ones kept, one
    // value per finished game from the window-th on (from the first when fewer were finished):
    // the line that shows whether the player gets better. Abandoned games are skipped.
    std::vector<double> RollingWinShare(std::size_t window) const;

    TFigures Figures() const;
    // None when the figures contradict each other: a negative count or one past kMostCount, a
    // streak longer than its results allow, more results kept than games counted, a longest streak
    // shorter than the current winning one.
    static std::optional<TTally> Restore(const TFigures& figures);

    bool operator==(const TTally&) const = default;

private:
    std::int64_t m_won = 0;
    std::int64_t m_lost = 0;
    std::int64_t m_drawn = 0;
    std::int64_t m_abandoned = 0;
    TStreak m_streak;
    std::int64_t m_longestWinningStreak = 0;
    std::deque<TOutcome> m_last;
};
