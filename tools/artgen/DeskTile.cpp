#include "DeskTile.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

// A fixed integer hash for the fibre noise: the same tile on every build.
int fibreNoise(int x, int y)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return int((h ^ (h >> 16)) % 13u) - 6;
}

int clampByte(double v)
{
    return v < 0 ? 0 : v > 255 ? 255 : int(std::lround(v));
}

} // namespace

QImage deskTile(int size)
{
    QImage tile(size, size, QImage::Format_RGB32);
    const double tau = 2 * std::numbers::pi;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Threads four pixels wide; warp and weft take turns on top every two threads.
            const bool warpOnTop = ((x / 4) + (y / 4)) % 2 == 0;
            const int across = warpOnTop ? x % 4 : y % 4;
            const double thread = 8 * std::sin(tau * (across + 0.5) / 8) - 4;
            const double cloud = 4 * std::sin(tau * 2 * x / size) * std::cos(tau * 3 * y / size);
            const double light = thread + cloud + fibreNoise(x, y);
            tile.setPixel(x, y,
                qRgb(clampByte(22 + light * 0.4), clampByte(104 + light),
                    clampByte(52 + light * 0.6)));
        }
    }
    return tile;
}
