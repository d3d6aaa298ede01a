#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>

// The key-colour rule of one card in a back picture or a face-sheet cell: the bottom-left pixel
// gives the key colour; at each corner exactly the rows of the corner ellipse (5, 3, 2, 1, 1
// for 16; 2, 1 for 9) hold it, and no other pixel of the card does. Returns one line per
// breach, empty when the card obeys the rule.
QStringList cardRuleBreaches(const QImage& picture, QRect card, int cornerEllipse);
