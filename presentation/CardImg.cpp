#include "CardImg.h"

#include "CardNames.h"
#include "CardShape.h"
#include "CardsUnit.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>

TCardImg::TCardImg(TCardNo cardNo, QWidget* parent)
    : QPushButton(parent)
    , m_cardNo(cardNo)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setAccessibleName(CardName(cardNo));
    UpdateShape();
}

namespace {

// All 36 buttons have the one outline of the current card size: it is built once per size and
// shared, rather than built again for each button at every change of design.
const QRegion& CurrentCardRegion()
{
    static int width = -1, height = -1, diameter = -1;
    static QRegion region;
    if (width != CardWidth || height != CardHeight || diameter != CornerRadius) {
        width = CardWidth;
        height = CardHeight;
        diameter = CornerRadius;
        region = CardRegion(width, height, diameter);
    }
    return region;
}

} // namespace

void TCardImg::UpdateShape()
{
    setGeometry(x(), y(), CardWidth, CardHeight);
    setMask(CurrentCardRegion());
}

// The face is the same whether the button is up, pressed or the default one; only the focus frame
// changes.
void TCardImg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawCard(0, 0, m_cardNo, painter);
    if (hasFocus())
        DrawFocusFrame(painter);
}

// Qt delivers the second press of a double-click as a double-click event, which a push button
// ignores; handled as a press, its release completes a second click, so a double-click on a
// resting card lifts it and plays it.
void TCardImg::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

// Enter clicks at once, as a push button that is the default one does; held down it clicks only
// once, so that a card is never played by a key left pressed. Qt's button moves the focus to the
// next control in the window on Left and Right; the window moves it along the hand instead.
void TCardImg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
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
    const QRect frame(3, 3, CardWidth - 6, CardHeight - 6);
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
