#include "Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

TPanel::TPanel(QWidget* parent)
    : QLabel(parent)
{ }

void TPanel::ShowNotice(const QString& notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    update();
}

void TPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

// A notice is drawn as the label draws its plain text: the frame, then the words in the label's
// font, colour and alignment inside it.
void TPanel::paintEvent(QPaintEvent* event)
{
    if (m_notice.isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int inset = margin();
    const QRect inside = contentsRect().adjusted(inset, inset, -inset, -inset);
    // A notice wider than the panel (a long card name in some language) is set smaller to fit.
    const int wide = QFontMetrics(font()).horizontalAdvance(m_notice);
    if (wide > inside.width() && font().pixelSize() > 0) {
        QFont smaller = font();
        smaller.setPixelSize(std::max(1, font().pixelSize() * inside.width() / wide));
        painter.setFont(smaller);
    }
    style()->drawItemText(&painter, inside,
        int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
        m_notice, foregroundRole());
}
