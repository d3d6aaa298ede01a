#pragma once

#include "CardDeck.h"

#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

// What the game expects of one design's two pictures.
struct DesignFormat
{
    int number; // 1..6: the pictures are O<number>.gif and K<number>.gif
    QSize card;
    int cornerEllipse; // 16, or 9 for the design with the smaller rounding
    QRgb faceKey;
    QRgb backKey;
};

// Draws the back and the face sheet (9 columns six..ace, 4 rows hearts, diamonds, clubs,
// spades), cuts the corners with the key colour, draws the outline along the cut and writes
// both GIFs into dir.
void writeDesign(CardDeck& deck, const DesignFormat& format, const QString& dir);

// The same two pictures for screens with `scale` device pixels to a card pixel, painted at that
// size: O<number>@<scale>x.png and K<number>@<scale>x.png, the same grid of cells `scale` times
// as large. They need no key colour: outside the card's smooth rounded outline they are
// transparent, and along it partly so.
void writeFineDesign(CardDeck& deck, const DesignFormat& format, int scale, const QString& dir);

// The face sheet alone, for a design whose corner letters another language prints otherwise:
// <name>.gif and <name>@<scale>x.png for each scale, drawn as writeDesign and writeFineDesign draw
// the faces.
void writeFaces(CardDeck& deck, const DesignFormat& format, const QList<int>& scales,
    const QString& dir, const QString& name);
