#pragma once

#include "CardSet.h"

#include <QImage>
#include <QRect>

class QPainter;

// The card size and the face pictures of the current design, shared by everything that draws a
// card. Written only when a design is loaded (DeckImages.h); 0 and empty until the first load.
// Despite its name, CornerRadius holds the width (and height) of the corner ellipse, twice its
// radius: 16 or 9 pixels.
extern int CardHeight, CardWidth, CornerRadius;

// The whole face sheet: 9 columns (six .. ace) by 4 rows (hearts, diamonds, clubs, spades) of
// CardWidth x CardHeight cells. Premultiplied ARGB; the pixels of each cell that have the colour
// of the cell's bottom-left corner are already transparent (see KeyOutCells).
// On a dense screen the sheet is the design's finer picture instead: its device pixel ratio
// (2 or 3) says how many of its pixels make one card pixel, and it carries its own transparency.
extern QImage FaceSheet;
// Scratch picture of one card, CardWidth x CardHeight card pixels at the sheet's ratio: every face
// is copied here and drawn from here, so drawing a card never allocates a picture.
extern QImage CardBuffer;

// The cell of FaceSheet that holds card 1..36, in card pixels.
QRect FaceCell(TCardNo Card);

// Draws the face of Card (1..36) in the current design with its top-left corner at (X, Y); the
// key colour around the rounded corners is left undrawn. The card covers CardWidth x CardHeight
// of the canvas's own (logical) pixels whatever the ratios of sheet and canvas; where they differ
// it turns on smooth scaling on Canvas.
void DrawCard(int X, int Y, TCardNo Card, QPainter& Canvas);

// Automatic transparency, done once per picture instead of at every draw: every pixel of the
// colour of the bottom-left pixel of its cell becomes transparent. The result is the same as
// testing the key colour whenever the picture is drawn, because nothing ever paints into these
// pictures between loads. KeyOut treats the whole image as one cell.
QImage KeyOut(const QImage& picture);
QImage KeyOutCells(const QImage& sheet, int cellWidth, int cellHeight);
