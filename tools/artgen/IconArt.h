#pragma once

#include <QImage>

// The window icons: the four suits (shown while a suit is trump) and the program's own icon,
// a hand holding a fan of cards. Small sizes are reduced to 16 colours.
namespace IconArt {

QImage suitIcon(int suit, int size);
QImage mainIcon(int size);

} // namespace IconArt
