#pragma once

#include <QString>

// The six sound cues beside the program, synthesised note by note: a card's click, the two
// "who moves next" chimes and the draw, loss and win jingles. Every cue is under two seconds.
namespace SoundCues {

constexpr int SampleRate = 22050;

void writeAll(const QString& dir);

} // namespace SoundCues
