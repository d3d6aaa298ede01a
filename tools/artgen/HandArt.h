#pragma once

#include <QImage>

// The two screen cursors: a white glove pointing up with its index finger, the tip at (6, 0)
// where the hot spot lies, and the same glove closed. 32 x 32, a handful of palette colours,
// drawn without antialiasing so the edges stay crisp at cursor size.
namespace HandArt {

QImage pointingHand();
QImage closedHand();

} // namespace HandArt
