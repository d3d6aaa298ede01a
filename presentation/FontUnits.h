#pragma once

// Font sizes in this program are given in points at 96 dots per inch, the resolution the layout
// was drawn for. They are set as pixel sizes so that the texts fit their places on every screen.
constexpr int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72; // rounded to the nearest pixel
}
