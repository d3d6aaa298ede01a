#pragma once

#include "CardSet.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <array>
#include <vector>

class QPainter;

// One card design, loaded: the card size, the corner ellipse of the card outline, the 36 faces
// and the back. A value: the main window's design loader owns the current one and hands it to
// whatever draws a card; loading a design, or the same design for another screen, makes a new
// value. A default-made one has no design: its size is 0 and it draws nothing.
//
// A card covers Width() x Height() of a canvas's logical pixels whatever the ratios of pictures
// and canvas. Where they are equal a card is copied pixel for pixel. Where they differ (the 2x
// pictures on a screen of ratio 1.5) each card is scaled smoothly once, the first time it lands
// on each fraction of a device pixel that it can land on at that ratio (two across and two down
// at 1.5), and copied from then on: the pixels are those of scaling it at every draw.
class TCardPictures
{
public:
    TCardPictures() = default;
    // From the pictures as a design stores them: `back` one card, `face` the sheet of 9 columns
    // (six .. ace) by 4 rows (hearts, diamonds, clubs, spades). `scale` is how many of their
    // pixels make one card pixel: 1 for the key-coloured GIFs, whose key colour is made
    // transparent here (the colour of each cell's bottom-left pixel); 2 or 3 for the finer
    // pictures, which carry their own alpha. An empty `face` gives the size without faces.
    TCardPictures(const QImage& back, const QImage& face, int design, int scale = 1);

    QSize Size() const { return m_size; }
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    // The width and height of the ellipse that rounds the outline's corners: 9 for design 5,
    // 16 for the others (0 without a design).
    int CornerDiameter() const { return m_cornerDiameter; }
    // The outline of a card button, cut at the corners as the artwork is.
    const QRegion& Outline() const { return m_outline; }
    // How many pixels of the pictures make one card pixel.
    int Scale() const { return m_scale; }
    // Whether the faces are there, not only the size.
    bool HasFaces() const { return !m_pictures[1].isNull(); }

    // The back, and the face of card 1..36, transparent around the corners; their device pixel
    // ratio is Scale().
    const QImage& Back() const { return m_pictures[0]; }
    const QImage& Face(TCardNo card) const { return m_pictures[card]; }
    // Where card 1..36 lies in the design's face sheet, in card pixels.
    QRect FaceCell(TCardNo card) const;

    // The card with its top-left corner at `at`. The painter's render hints are as they were.
    void DrawFace(QPainter& painter, QPoint at, TCardNo card) const;
    void DrawBack(QPainter& painter, QPoint at) const;

private:
    void Draw(QPainter& painter, QPoint at, int picture) const;
    const QImage& Prepared(int picture, qreal ratio, int period, QPoint phase) const;

    QSize m_size;
    int m_cornerDiameter = 0;
    int m_scale = 1;
    QRegion m_outline;
    std::array<QImage, 37> m_pictures; // 0 the back, 1..36 the faces
    // The cards scaled for one other ratio: by picture, then by the phase within the ratio's
    // period, each made at its first draw.
    mutable qreal m_preparedRatio = 0;
    mutable std::vector<QImage> m_prepared;
};
