#pragma once

// The distance between the left edges of neighbouring cards in a row of `count` cards that starts
// at x 10 and must end before `limit`: 80 up to six cards; from seven on the row is squeezed to
// (limit - 10 - cardWidth) / count, rounded to the nearest whole pixel, a half to the even one.
int RowStep(int count, int limit, int cardWidth);

// The left edge of the first card of every row.
constexpr int kRowLeft = 10;
// The top of the player's hand at rest, and of a card lifted by a first click.
constexpr int kHandTop = 250;
constexpr int kLiftedTop = 240;
