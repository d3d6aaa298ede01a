#pragma once

#include <QCursor>

// The program's two hand cursors: 1 the pointing hand (buttons, cards), 2 the closed hand (the
// table). Any other number gives the ordinary arrow.
QCursor ScreenCursor(int n);
