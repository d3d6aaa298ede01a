#include "TableView.h"

#include "DevicePixels.h"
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
    const qreal wanted = devicePixelRatioF() * m_scale;
    const qreal ratio = m_picture->devicePixelRatio();
    if (ratio != wanted)
        emit PictureRatioDiffers();
    QPainter painter(this);
    if (ratio != wanted) {
        painter.scale(m_scale, m_scale);
        painter.drawImage(0, 0, *m_picture);
        return;
    }
    if (ratio == 1) {
        painter.drawImage(0, 0, *m_picture);
        return;
    }
    // Copied in device pixels, onto the pixel nearest the view's corner as Qt would put it; the
    // picture's pixels are read in place.
    const QPointF corner = painter.deviceTransform().map(QPointF(0, 0));
    const QImage& picture = *m_picture;
    const QImage pixels(picture.constBits(), picture.width(), picture.height(),
        picture.bytesPerLine(), picture.format());
    TDevicePixels(painter).Draw(QPoint(qRound(corner.x()), qRound(corner.y())), pixels);
}
