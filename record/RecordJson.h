#pragma once

// The record file's text: one JSON object, written by this program and read back strictly.
//
//   {
//     "format": "talvei-record",
//     "version": 1,
//     "tallies": [
//       { "opponent": "classic", "rules": "classic",
//         "finished": 12, "won": 7, "lost": 4, "drawn": 1, "abandoned": 2,
//         "streak": "W", "streakLength": 3, "longestWinningStreak": 4,
//         "last": "WLWDWAWWW" }
//     ]
//   }
//
// "last" holds the last results (at most 200), oldest first, one letter each: W won, L lost,
// D drawn, A abandoned. "streak" is the letter of the current streak's result, or "" when there
// is none (no game yet, or the last game was abandoned). Counts are whole numbers written exactly,
// 0 to 2^60 (TTally::kMostCount; "finished", the sum of three, to three times that), and read
// back only if they are exactly such a number. Fields this version does not know are
// ignored; a tally's key (opponent and rules) may be any word, kept as it is.
#include "Record.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace RecordJson {

inline constexpr int kVersion = 1;
inline constexpr char kFormat[] = "talvei-record";
// A record of every opponent and rule set is a few kilobytes; anything far larger is not one.
inline constexpr qint64 kLargestFile = 4 * 1024 * 1024;

QByteArray Write(const TRecord& record);

struct TParsed
{
    std::optional<TRecord> record; // none when the text is not a record this version can read
    QString problem; // why not, in English, for standard error
};
TParsed Read(const QByteArray& text);

} // namespace RecordJson
