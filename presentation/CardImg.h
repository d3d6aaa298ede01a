#pragma once

#include "CardPictures.h"
#include "CardSet.h"

#include <QPushButton>

// One card of the player's hand: a push button that looks like the card's face and is cut to the
// card's rounded outline, so clicks on the table between the corners go to the table. Apart from
// its look it is an ordinary button: it takes the focus when clicked, Tab moves the focus, Space
// clicks it, and so does Enter, as on the desktop's own push buttons. The second press of a
// double-click arrives as an ordinary press, so a double-click is two clicks (Qt's buttons ignore
// it otherwise). Left and Right are left to the window, which knows the order of the hand.
class TCardImg : public QPushButton
{
    Q_OBJECT

public:
    // `pictures` is the design the owner keeps current; the button draws whatever it holds.
    TCardImg(TCardNo cardNo, const TCardPictures& pictures, QWidget* parent);

    // The card shown; fixed for the life of the button.
    TCardNo CardNo() const { return m_cardNo; }

    // Takes the design's card size and outline at the present position (after a design change).
    void UpdateShape();
    // The window's scale (1 for 100 %): the button is that many times the card's size and draws
    // the card so; the design should be the one loaded for the screen's ratio times the scale.
    void SetScale(qreal scale);

    // The card the hint suggests wears a bright outline (HintOutline.h) until the hint is over.
    void SetHinted(bool hinted);
    bool IsHinted() const { return m_hinted; }

    // Whether Shift is held in the mouse release or the key (Enter, Space) that clicks the button:
    // valid while the click is being told, false for a click given any other way.
    bool ShiftClick() const { return m_shiftClick; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DrawFocusFrame(QPainter& painter);

    TCardNo m_cardNo;
    const TCardPictures* m_pictures;
    bool m_hinted = false;
    bool m_shiftClick = false;
    qreal m_scale = 1;
};
