/*
 * Keeps the counts, the current streak and the last results in step as games are added, and works
 * out shares of wins from them. Figures gives the state as plain values and Restore builds a tally
 * from such values, but only after checking that they could belong together. Those checks mirror
 * what Add does, so a change to how Add counts needs the same change in Restore and LastAgrees.
 */
#include "Tally.h"

#include <algorithm>

std::optional<TOutcome> OutcomeFromLetter(char letter)
{
    for (TOutcome outcome : { TOutcome::Won, TOutcome::Lost, TOutcome::Drawn, TOutcome::Abandoned })
        if (char(outcome) == letter)
            return outcome;
    return std::nullopt;
}

// One more, but never past the largest count.
static void CountOne(std::int64_t& count)
{
    // The addition comes before the limit, which is harmless: 2^60 + 1 is far from overflowing.
    count = std::min(count + 1, TTally::kMostCount);
}

void TTally::Add(TOutcome outcome)
{
    switch (outcome) {
    case TOutcome::Won:
        CountOne(m_won);
        break;
    case TOutcome::Lost:
        CountOne(m_lost);
        break;
    case TOutcome::Drawn:
        CountOne(m_drawn);
        break;
    case TOutcome::Abandoned:
        CountOne(m_abandoned);
        break;
    }
    // Won, won, abandoned, won gives streak lengths 1, 2, 0, 1, and the longest winning streak
    // stays 2.
    if (outcome == TOutcome::Abandoned)
        m_streak = {};
    else if (m_streak.result == outcome)
        CountOne(m_streak.length);
    else
        m_streak = { outcome, 1 };
    // Must follow the update of the streak above, or the win just added would be missing from the
    // longest.
    if (m_streak.result == TOutcome::Won)
        m_longestWinningStreak = std::max(m_longestWinningStreak, m_streak.length);
    m_last.push_back(outcome);
    if (m_last.size() > kLastKept)
        m_last.pop_front();
}

std::optional<double> TTally::WinShare() const
{
    // Abandoned games do not count as finished, so a tally holding nothing else has no share
    // either, and the division never meets zero.
    if (Finished() == 0)
        return std::nullopt;
    return double(m_won) / double(Finished());
}

std::vector<double> TTally::RollingWinShare(std::size_t window) const
{
    // With a window of 2, the results W L A W W become 1 0 1 1 once the abandoned game is left
    // out, and the shares are 0.5, 0.5 and 1.
    std::vector<bool> wins;
    for (TOutcome outcome : m_last)
        if (outcome != TOutcome::Abandoned)
            wins.push_back(outcome == TOutcome::Won);
    std::vector<double> shares;
    // A window of 0 would divide by zero below.
    if (window == 0)
        return shares;
    std::size_t inWindow = 0;
    for (std::size_t i = 0; i < wins.size(); ++i) {
        inWindow += wins[i];
        // The sum slides: the game that has just left the window is taken off, so each step costs
        // the same whatever the window.
        if (i >= window)
            inWindow -= wins[i - window];
        const std::size_t counted = std::min(i + 1, window);
        // With fewer games than the window, every game gives a value over those so far: W L with a
        // window of 5 gives 1 and 0.5.
        if (i + 1 >= window || wins.size() < window)
            shares.push_back(double(inWindow) / double(counted));
    }
    return shares;
}

TTally::TFigures TTally::Figures() const
{
    return { m_won, m_lost, m_drawn, m_abandoned, m_streak, m_longestWinningStreak,
        { m_last.begin(), m_last.end() } };
}

// How many results of each kind the kept ones hold, and the streak they end with.
static bool LastAgrees(const TTally::TFigures& f)
{
    // Restore has checked the ranges before calling this, so the sum of the four counts below is
    // at most 2^62 and cannot overflow.
    const auto count = [&f](TOutcome outcome) {
        return std::int64_t(std::count(f.last.begin(), f.last.end(), outcome));
    };
    if (count(TOutcome::Won) > f.won || count(TOutcome::Lost) > f.lost
        || count(TOutcome::Drawn) > f.drawn || count(TOutcome::Abandoned) > f.abandoned)
        return false;
    // Until the kept results are full they are every game counted.
    const std::int64_t total = f.won + f.lost + f.drawn + f.abandoned;
    // Nothing has been dropped yet below the limit, so 12 games counted with 9 kept is a
    // contradiction. At exactly 200 kept, the counts may be larger.
    if (f.last.size() < TTally::kLastKept
        && (total != std::int64_t(f.last.size()) || f.streak.length > std::int64_t(f.last.size())))
        return false;
    if (f.last.empty())
        return true;
    // No run of wins kept is longer than the longest.
    std::int64_t run = 0;
    for (TOutcome outcome : f.last) {
        run = outcome == TOutcome::Won ? run + 1 : 0;
        if (run > f.longestWinningStreak)
            return false;
    }
    // The streak's end is the last result kept; the kept ones it covers are all of its kind.
    if (!f.streak.result)
        return f.last.back() == TOutcome::Abandoned;
    // A streak may reach back past the results kept: with length 250 and 200 kept, all 200 must
    // match. Otherwise the result just before it must differ: L W W W fits a winning streak of 3,
    // but not one of 2.
    const std::size_t covered = std::size_t(std::min<std::int64_t>(f.streak.length, f.last.size()));
    return std::all_of(f.last.end() - std::ptrdiff_t(covered), f.last.end(),
               [&f](TOutcome outcome) { return outcome == *f.streak.result; })
        && (covered == f.last.size() || f.last[f.last.size() - covered - 1] != *f.streak.result);
}

std::optional<TTally> TTally::Restore(const TFigures& f)
{
    const auto inRange = [](std::int64_t count) { return count >= 0 && count <= kMostCount; };
    // The ranges come first, because LastAgrees adds the counts up and relies on them.
    const bool counts = inRange(f.won) && inRange(f.lost) && inRange(f.drawn)
        && inRange(f.abandoned) && inRange(f.longestWinningStreak) && inRange(f.streak.length)
        && f.last.size() <= kLastKept;
    if (!counts)
        return std::nullopt;
    const std::int64_t ofKind = f.streak.result == TOutcome::Won ? f.won
        : f.streak.result == TOutcome::Lost                      ? f.lost
        : f.streak.result == TOutcome::Drawn                     ? f.drawn
                                                                 : 0;
    // A streak needs a length from 1 to the count of its kind, and no streak needs length 0. The
    // longest winning streak lies between the current one, if that is of wins, and all wins, and
    // is at least 1 once a game was won.
    const bool streak = f.streak.result != TOutcome::Abandoned
        && (f.streak.result ? f.streak.length >= 1 && f.streak.length <= ofKind
                            : f.streak.length == 0)
        && f.longestWinningStreak <= f.won
        && (f.streak.result != TOutcome::Won || f.longestWinningStreak >= f.streak.length)
        && (f.won == 0 || f.longestWinningStreak >= 1);
    if (!streak || !LastAgrees(f))
        return std::nullopt;
    TTally tally;
    tally.m_won = f.won;
    tally.m_lost = f.lost;
    tally.m_drawn = f.drawn;
    tally.m_abandoned = f.abandoned;
    tally.m_streak = f.streak;
    tally.m_longestWinningStreak = f.longestWinningStreak;
    tally.m_last.assign(f.last.begin(), f.last.end());
    return tally;
}
