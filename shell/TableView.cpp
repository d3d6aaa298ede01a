#include "TableView.h"

#include <QImage>
#include <QPainter>

TTableView::TTableView(QWidget* parent)
    : QWidget(parent)
{
    // The picture covers the part of the view it paints; nothing underneath needs clearing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TTableView::SetPicture(const QImage* picture)
{
    m_picture = picture;
}

void TTableView::paintEvent(QPaintEvent*)
{
    if (!m_picture)
        return;
    if (m_picture->devicePixelRatio() != devicePixelRatioF())
        emit PictureRatioDiffers();
    QPainter painter(this);
    painter.drawImage(0, 0, *m_picture);
}
