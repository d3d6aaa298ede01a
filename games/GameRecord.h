#pragma once

#include "MoveLog.h"
#include "Opponents.h"
#include "Rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How a finished game ended, for the player.
enum class TRecordResult : std::uint8_t { Won, Lost, Drawn };

// One game as a value: what it was played by and with, and its moves. docs/game-record.md
// describes the text it is kept as (GameRecordText.h writes and reads it).
struct TGameRecord
{
    static constexpr int kFormatVersion = 1;

    std::string program; // the program's version that played the game
    std::string date; // when the record was written, UTC, as 2026-12-18T11:20:00Z
    TRules rules;
    TOpponent opponent = TOpponent::Classic;
    std::optional<std::uint64_t> seed; // the run's seed, where the run had one
    std::optional<TRecordResult> result; // none while the game goes on
    std::array<TCardNo, 36> deck {}; // deck[i] at position i + 1, the first card under the deck
    std::vector<TSeatMove> moves;

    bool operator==(const TGameRecord&) const = default;
};
