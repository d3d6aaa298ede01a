#include "TableView.h"

#include "GameTexts.h"

#include <QAccessible>
#include <QImage>
#include <QPainter>

TTableView::TTableView(QWidget* parent)
    : QWidget(parent)
{
    // The picture covers the part of the view it paints; nothing underneath needs clearing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(GameTexts::tableName());
}

void TTableView::SetPicture(const QImage* picture)
{
    m_picture = picture;
}

// Qt reports every call as a change; the table is redrawn far more often than it changes.
void TTableView::SetDescription(const QString& description)
{
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void TTableView::DescribeAgain()
{
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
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
