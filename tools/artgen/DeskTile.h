#pragma once

#include <QImage>

// The table background: green baize woven in a basket pattern. Every texture term repeats with
// a period that divides the tile's size, so the tile joins itself without a seam.
QImage deskTile(int size);
