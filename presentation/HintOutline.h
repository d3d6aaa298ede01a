#pragma once

#include <QRect>

class QPainter;

// The hint's mark: a band of bright amber just inside `area`, edged with black on its inner side.
// Amber stands out on the green table, on the tile and on every design's faces; the black edge
// keeps it apart from a face's white or yellow.
constexpr int kHintBand = 4;
void DrawHintOutline(QPainter& painter, QRect area);
