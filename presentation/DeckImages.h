#pragma once

#include <QImage>
#include <QString>

// Loading a card design. Design n (1..6) is the back picture ":/cards/O<n>.gif" and the face
// sheet ":/cards/K<n>.gif"; the back's size is the card size of the whole program.

// Loads the pictures named BackName and FaceName (without folder and extension: "O3", "K3") and
// makes them current: CardWidth, CardHeight, CornerRadius (9 for design 5, 16 for the others),
// FaceSheet, CardBuffer and BackBitmap. BackBitmap gets the back with its key colour made
// transparent. Returns false, and changes nothing, when a picture cannot be read.
bool LoadDeckImages(
    const QString& BackName, const QString& FaceName, int Design, QImage& BackBitmap);

// Makes the card size of the design current without decoding its pictures: CardWidth,
// CardHeight, CornerRadius and CardBuffer as LoadDeckImages sets them, from the back picture's
// header, and an empty FaceSheet until LoadDeckImages (a card drawn meanwhile stays blank).
// Returns false, and changes nothing, when the header cannot be read.
bool LoadDeckSize(const QString& BackName, int Design);

// The same with pictures already in memory; tests use it with pictures of their own.
void SetDeckImages(const QImage& back, const QImage& face, int Design, QImage& BackBitmap);
