#include "CardImg.h"

#include "CardNames.h"
#include "HintOutline.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>
#include <QTransform>

TCardImg::TCardImg(TCardNo cardNo, const TCardPictures& pictures, QWidget* parent)
    : QPushButton(parent)
    , m_cardNo(cardNo)
    , m_pictures(&pictures)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setAccessibleName(CardName(cardNo));
    UpdateShape();
}

void TCardImg::UpdateShape()
{
    // All 36 buttons share the design's one outline.
    if (m_scale == 1) {
        setGeometry(QRect(pos(), m_pictures->Size()));
        setMask(m_pictures->Outline());
        return;
    }
    const QSize size(qRound(m_pictures->Width() * m_scale), qRound(m_pictures->Height() * m_scale));
    setGeometry(QRect(pos(), size));
    setMask(QTransform::fromScale(m_scale, m_scale).map(m_pictures->Outline()));
}

void TCardImg::SetScale(qreal scale)
{
    m_scale = scale;
    UpdateShape();
    update();
}

// The face is the same whether the button is up, pressed or the default one; only the focus frame
// changes.
void TCardImg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_scale != 1)
        painter.scale(m_scale, m_scale);
    m_pictures->DrawFace(painter, QPoint(0, 0), m_cardNo);
    if (m_hinted)
        DrawHintOutline(painter, QRect(QPoint(0, 0), m_pictures->Size()));
    if (hasFocus())
        DrawFocusFrame(painter);
}

void TCardImg::SetHinted(bool hinted)
{
    if (hinted == m_hinted)
        return;
    m_hinted = hinted;
    update();
}

// Qt delivers the second press of a double-click as a double-click event, which a push button
// ignores; handled as a press, its release completes a second click, so a double-click on a
// resting card lifts it and plays it.
void TCardImg::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// The button clicks as the mouse is released (and Space as it is released): Shift held then is
// kept for the click's receivers.
void TCardImg::mouseReleaseEvent(QMouseEvent* event)
{
    m_shiftClick = event->modifiers().testFlag(Qt::ShiftModifier);
    QPushButton::mouseReleaseEvent(event);
    m_shiftClick = false;
}

void TCardImg::keyReleaseEvent(QKeyEvent* event)
{
    m_shiftClick = event->modifiers().testFlag(Qt::ShiftModifier);
    QPushButton::keyReleaseEvent(event);
    m_shiftClick = false;
}

// Enter clicks at once, as a push button that is the default one does; held down it clicks only
// once, so that a card is never played by a key left pressed. Qt's button moves the focus to the
// next control in the window on Left and Right; the window moves it along the hand instead.
void TCardImg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat()) {
            m_shiftClick = event->modifiers().testFlag(Qt::ShiftModifier);
            click();
            m_shiftClick = false;
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        event->ignore();
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

// The dotted frame 3 pixels inside the card's edges, every other pixel inverted, as the desktop
// draws a focus rectangle; inverting keeps it visible on light and dark parts of the face.
void TCardImg::DrawFocusFrame(QPainter& painter)
{
    const QRect frame(3, 3, m_pictures->Width() - 6, m_pictures->Height() - 6);
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    QPolygon dots;
    for (int x = frame.left(); x <= frame.right(); x += 2) {
        dots << QPoint(x, frame.top());
        dots << QPoint(x, frame.bottom());
    }
    for (int y = frame.top() + 2; y < frame.bottom(); y += 2) {
        dots << QPoint(frame.left(), y);
        dots << QPoint(frame.right(), y);
    }
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.drawPoints(dots);
}

// The card's name where the pointer rests on it. It is shown here rather than kept as the
// button's tooltip, which a screen reader would read out a second time after the name.
bool TCardImg::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QPushButton::event(event);
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), CardName(m_cardNo), this);
    return true;
}
