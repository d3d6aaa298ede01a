#pragma once

#include <QRegion>
#include <vector>

// The outline of a card button: the round-cornered rectangle that the card pictures are drawn
// for. At each corner it leaves out, row by row from the corner inwards, the pixels the artwork
// keeps in its key colour: 5, 3, 2, 1, 1 pixels for a corner ellipse of 16, and 2, 1 for 9.

// How many pixels each row leaves out at one corner, from the corner row inwards, for a corner
// ellipse `diameter` pixels wide and high. Rows past the end of the list are whole.
std::vector<int> CornerInsets(int diameter);

// The region of a width x height card with the given corner ellipse, built row span by row span.
QRegion CardRegion(int width, int height, int diameter);
