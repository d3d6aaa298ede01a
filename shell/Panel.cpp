#include "Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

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
    style()->drawItemText(&painter, inside,
        int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
        m_notice, foregroundRole());
}
