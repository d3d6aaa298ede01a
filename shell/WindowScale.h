#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <optional>

class QActionGroup;
class QMainWindow;
class QWidget;
class TTableView;

// The main window's scale and the device pixel ratio it draws for. It knows where the form puts
// the table, the action button and the message panel at 100 % and lays them out at the scale
// chosen; the scale items of the menu mirror it. The window redraws what the scale or the ratio
// changes (the design, the cards, the picture).
class TWindowScale
{
public:
    explicit TWindowScale(QMainWindow& window);

    // The form's parts as it lays them out at 100 %. Their font sizes, points at 96 dots per
    // inch, become pixel sizes: the texts keep the size they were laid out for whatever the
    // screen's resolution.
    void TakeParts(TTableView& table, QWidget& button, QWidget& panel, QActionGroup& items);

    // 1 (100 %, at start), 1.25, 1.5 or 2. Everything in the window but the menu is that many
    // times its size; the table is still drawn in its own logical pixels, for a ratio of the
    // screen's times the scale, so that the artwork stays sharp.
    qreal Scale() const { return m_scale; }
    // The window's own device pixel ratio, as last taken.
    qreal Ratio() const { return m_ratio; }
    // The ratio the pictures are made for: the screen's times the scale.
    qreal DrawingRatio() const { return m_ratio * m_scale; }
    // Takes the window's ratio again (at start, and when the window comes to another screen):
    // whether it changed.
    bool TakeRatio();

    // A length, a point or a rectangle of the table at 100 % as the window shows it now: edges
    // rounded to whole pixels, so that parts that touch at 100 % touch at every scale.
    int Scaled(int length) const { return qRound(length * m_scale); }
    QRect Scaled(QRect rect) const;
    // A point of the window's table as a point of the table at 100 %.
    QPoint Unscaled(QPoint point) const;
    // The outer size the table picture is measured against: the window's, in the table's own
    // pixels.
    QSize PictureOuter() const;
    // The action button at 100 %, where the hand's row ends.
    const QRect& ButtonBase() const { return m_buttonBase; }

    // Ticks the item of `scale` and lays the parts out at it: false, and nothing else changed,
    // when it is the scale already or no scale at all.
    bool SetScale(qreal scale);
    // The next scale of the menu's steps above or below the one now, if any.
    std::optional<qreal> Larger() const;
    std::optional<qreal> Smaller() const;
    // Grown, the window may reach past the screen's edge: it is moved back, as far as its top-left
    // corner, which stays on the screen.
    void KeepOnScreen() const;

private:
    QMainWindow& m_window;
    TTableView* m_table = nullptr;
    QWidget* m_button = nullptr;
    QWidget* m_panel = nullptr;
    QActionGroup* m_items = nullptr;
    qreal m_ratio = 1;
    qreal m_scale = 1;
    QRect m_buttonBase;
    QRect m_panelBase;
    QSize m_clientBase;
    int m_buttonFontBase = 0;
    int m_panelFontBase = 0;
};
