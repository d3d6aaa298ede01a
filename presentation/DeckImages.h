#pragma once

#include <QImage>
#include <QString>

// Loading a card design. Design n (1..6) is the back picture ":/cards/O<n>.gif" and the face
// sheet ":/cards/K<n>.gif"; the back's size is the card size of the whole program. For screens
// with more than one device pixel to a logical pixel the same design also exists painted at 2
// and 3 times the size (":/cards/O<n>@2x.png", ":/cards/K<n>@2x.png" ...), with real alpha.

// The scale of the pictures to draw with at a device pixel ratio: 1 (the GIFs) at ratio 1 and
// below, otherwise the smallest scale built into the program that is at least the ratio, or the
// largest one for a screen denser than all of them.
int ArtworkScale(qreal ratio);

// Loads the pictures named BackName and FaceName (without folder and extension: "O3", "K3") and
// makes them current: CardWidth, CardHeight, CornerRadius (9 for design 5, 16 for the others),
// FaceSheet, CardBuffer and BackBitmap. BackBitmap gets the back with its key colour made
// transparent. At a ratio above 1 the finer pictures of ArtworkScale(ratio) are loaded instead;
// the card size stays in logical pixels. Returns false, and changes nothing, when a picture
// cannot be read.
bool LoadDeckImages(const QString& BackName, const QString& FaceName, int Design,
    QImage& BackBitmap, qreal ratio = 1);

// Makes the card size of the design current without decoding its pictures: CardWidth,
// CardHeight, CornerRadius and CardBuffer as LoadDeckImages sets them, from the back picture's
// header, and an empty FaceSheet until LoadDeckImages (a card drawn meanwhile stays blank).
// Returns false, and changes nothing, when the header cannot be read.
bool LoadDeckSize(const QString& BackName, int Design);

// The same with pictures already in memory; tests use it with pictures of their own. `scale` is
// how many pixels of the pictures make one card pixel: 1 for key-coloured pictures, 2 or 3 for
// the finer ones, which carry their own transparency.
void SetDeckImages(
    const QImage& back, const QImage& face, int Design, QImage& BackBitmap, int scale = 1);
