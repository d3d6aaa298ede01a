#pragma once

#include <QImage>

// The two screen cursors: a white glove pointing up with its index finger, the tip at (6, 0)
// where the hot spot lies, and the same glove closed. 32 x 32, a handful of palette colours,
// drawn without antialiasing so the edges stay crisp at cursor size. At a scale above 1 the
// same drawing is made that many times larger for dense screens (the tip at (6, 0) times the
// scale), with smoothed edges, which are fine enough there not to blur.
namespace HandArt {

QImage pointingHand(int scale = 1);
QImage closedHand(int scale = 1);

} // namespace HandArt
