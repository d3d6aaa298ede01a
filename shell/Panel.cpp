#include "Panel.h"

#include <QMouseEvent>

TPanel::TPanel(QWidget* parent)
    : QLabel(parent)
{ }

void TPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}
