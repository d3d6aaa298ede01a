#pragma once

#include "GameRecord.h"

#include <stdexcept>
#include <string>
#include <string_view>

// What is wrong with a text that is not a game record this program reads; what() tells it in
// one English sentence, with the line where there is one.
class TGameRecordError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The longest record text taken: far above the longest game (two sides, 36 cards, each card laid
// at most a few times, a line a move).
constexpr std::size_t kMaxGameRecordSize = 64 * 1024;

// The record as the text docs/game-record.md describes.
std::string WriteGameRecord(const TGameRecord& record);
// The record a text holds; throws TGameRecordError for anything else. The moves are read, not
// played: whether the rules allow them is the loader's question.
TGameRecord ReadGameRecord(std::string_view text);
// "ten of hearts": the card's name in the record's comments.
std::string RecordCardName(TCardNo card);
