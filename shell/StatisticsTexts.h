#pragma once

// The words of the statistics window: opponents and rule sets by the record's keys, shares,
// streaks, and what is said of the chart to a screen reader.
#include "Tally.h"

#include <QString>

#include <optional>
#include <string>

namespace StatisticsTexts {

// The opponent's name as the menu has it ("Обычный"); a word of a newer version as it stands.
QString opponentName(const std::string& word);
QString rulesName(const std::string& word);
// "57 %"; a dash before the first game.
QString share(std::optional<double> share);
// "3 победы": the current streak; a dash when there is none.
QString streak(const TStreak& streak);
// What the line of one opponent shows: the share of wins in `window` games at first and now.
QString trend(const QString& name, int window, double first, double now);
QString shareOf(const QString& name, std::optional<double> share);
QString noGames();

} // namespace StatisticsTexts
