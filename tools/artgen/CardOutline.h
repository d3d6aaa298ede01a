#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

// The rounded outline of one card, as the game cuts it out: at each corner the key colour fills
// the rows of pixels the game's card buttons leave out (CornerInsets in CardShape.h: 5, 3, 2, 1, 1
// for the corner ellipse 16; 2, 1 for the ellipse 9). Everything else belongs to the card.
class CardOutline
{
public:
    CardOutline(QSize size, int cornerEllipse);

    QSize size() const { return m_size; }
    bool isOutside(int x, int y) const;
    // A card pixel with an outside pixel or the picture's edge as a 4-neighbour.
    bool isOnOutline(int x, int y) const;

    // Fills the corners with the key colour and moves any card pixel that happens to have the
    // key colour off it by one step of blue, since the game leaves every key pixel undrawn.
    void applyKey(QImage& image, QPoint origin, QRgb key) const;
    void drawOutline(QImage& image, QPoint origin, QRgb colour) const;

    // The radius, in card pixels, of the smooth corner of the fine pictures: the smallest
    // quarter circle that keeps every corner row of the outline above clear. The card buttons
    // keep that outline as their mask, so an edge drawn inside it is never cut into steps.
    static qreal smoothCornerRadius(int cornerEllipse);

private:
    QSize m_size;
    std::vector<int> m_rows;
};
