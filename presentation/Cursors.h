#pragma once

#include <QCursor>

// The program's two hand cursors: 1 the pointing hand (buttons, cards), 2 the closed hand (the
// table). 0 or any other number gives the ordinary arrow: a part without a hand cursor of its
// own shows the arrow, not the cursor of the window it lies on.
QCursor ScreenCursor(int n);
