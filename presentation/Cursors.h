#pragma once

#include <QCursor>

// The program's two hand cursors: 1 the pointing hand (buttons, cards), 2 the closed hand (the
// table). 0 or any other number gives the ordinary arrow: a part without a hand cursor of its
// own shows the arrow, not the cursor of the window it lies on.
//
// `ratio` is the device pixel ratio of the window the cursor is shown over: above 1 the hand is
// made from its picture at twice the size, scaled down smoothly for a ratio below 2, with the hot
// spot on the same fingertip.
QCursor ScreenCursor(int n, qreal ratio = 1);
