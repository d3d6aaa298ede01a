/*
 * Keeps the geometry and font sizes the parts have at 100 % and works out each scale from these,
 * never from the sizes now shown, so rounding does not build up over changes. TakeParts must run
 * before SetScale, which uses the pointers it stores. Scaled leads from the table at 100 % to the
 * window, Unscaled back again.
 */
#include "WindowScale.h"

#include "FontUnits.h"
#include "TableView.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {
// In rising order, which Larger and Smaller rely on to find the nearest step: from 125 they give
// 1.5 and 1, and past either end nothing.
const std::array<int, 4> kScales { 100, 125, 150, 200 };
}

TWindowScale::TWindowScale(QMainWindow& window)
    : m_window(window)
{ }

// Must be called while the parts still have their 100 % layout: SetScale fixes the table's size,
// which changes the minimum size read here.
void TWindowScale::TakeParts(
    TTableView& table, QWidget& button, QWidget& panel, QActionGroup& items)
{
    m_table = &table;
    m_button = &button;
    m_panel = &panel;
    m_items = &items;
    for (QWidget* part : { m_button, m_panel }) {
        QFont font = part->font();
        // A font already set in pixels has a point size of -1 and is left as it is.
        if (font.pointSize() > 0)
            font.setPixelSize(PointsToPixels(font.pointSize()));
        part->setFont(font);
    }
    m_buttonFontBase = m_button->font().pixelSize();
    m_panelFontBase = m_panel->font().pixelSize();
    m_buttonBase = m_button->geometry();
    m_panelBase = m_panel->geometry();
    m_clientBase = m_table->minimumSize();
}

bool TWindowScale::TakeRatio()
{
    const qreal ratio = m_window.devicePixelRatioF();
    if (ratio == m_ratio)
        return false;
    m_ratio = ratio;
    return true;
}

// Both edges are rounded, not the width. At 1.25, left 10 and width 50 give edges 13 and 75, so a
// neighbour starting at 60 begins at 75 too; a rounded width of 63 would reach 76 and overlap it.
QRect TWindowScale::Scaled(QRect rect) const
{
    const QPoint from(Scaled(rect.left()), Scaled(rect.top()));
    const QPoint to(Scaled(rect.left() + rect.width()), Scaled(rect.top() + rect.height()));
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y()));
}

QPoint TWindowScale::Unscaled(QPoint point) const
{
    // Rounded down, so a pixel belongs to the point that covers it: at 1.5, pixel 1 gives 0 and
    // pixel 2 gives 1. A negative coordinate stays negative and so outside the table.
    return QPoint(int(std::floor(point.x() / m_scale)), int(std::floor(point.y() / m_scale)));
}

QSize TWindowScale::PictureOuter() const
{
    const QSize outer = m_window.frameGeometry().size();
    if (m_scale == 1)
        return outer;
    return QSize(qRound(outer.width() / m_scale), qRound(outer.height() / m_scale));
}

bool TWindowScale::SetScale(qreal scale)
{
    // Done before the early return, so the menu shows the right item even when the scale does not
    // change.
    for (QAction* item : m_items->actions())
        if (item->property("Tag").toInt() == qRound(scale * 100))
            item->setChecked(true);
    if (scale == m_scale || scale <= 0)
        return false;
    m_scale = scale;
    m_table->SetScale(scale);
    m_table->setFixedSize(Scaled(m_clientBase.width()), Scaled(m_clientBase.height()));
    m_button->setGeometry(Scaled(m_buttonBase));
    m_panel->setGeometry(Scaled(m_panelBase));
    for (const auto& [part, base] : { std::pair<QWidget*, int>(m_button, m_buttonFontBase),
             std::pair<QWidget*, int>(m_panel, m_panelFontBase) }) {
        QFont font = part->font();
        if (base > 0)
            font.setPixelSize(Scaled(base));
        part->setFont(font);
    }
    return true;
}

std::optional<qreal> TWindowScale::Larger() const
{
    for (int percent : kScales)
        if (percent > qRound(m_scale * 100))
            return percent / 100.0;
    return std::nullopt;
}

std::optional<qreal> TWindowScale::Smaller() const
{
    for (auto it = kScales.rbegin(); it != kScales.rend(); ++it)
        if (*it < qRound(m_scale * 100))
            return *it / 100.0;
    return std::nullopt;
}

void TWindowScale::KeepOnScreen() const
{
    const QScreen* shownOn = m_window.screen();
    if (!shownOn || !m_window.isVisible())
        return;
    const QRect room = shownOn->availableGeometry();
    const QRect frame = m_window.frameGeometry();
    // The right and bottom edges come first and the top-left corner last, so the corner wins when
    // the window is larger than the room. With a room from 0 to 1919, a frame from 0 to 2099 is
    // moved to -180 and then back to 0.
    QPoint to = frame.topLeft();
    if (frame.right() > room.right())
        to.rx() -= frame.right() - room.right();
    if (frame.bottom() > room.bottom())
        to.ry() -= frame.bottom() - room.bottom();
    to.setX(std::max(to.x(), room.left()));
    to.setY(std::max(to.y(), room.top()));
    if (to != frame.topLeft())
        m_window.move(to);
}
