#include "DevicePixels.h"

#include <QImage>
#include <QPainter>

TDevicePixels::TDevicePixels(QPainter& painter)
    : m_painter(painter)
{
    m_painter.save();
    m_painter.resetTransform();
    const QTransform& device = m_painter.deviceTransform();
    m_origin = device.map(QPointF(0, 0));
    // Undoes the ratio's scaling: Qt takes a product within 1e-12 of 1 for exactly 1, and copies.
    m_painter.setWorldTransform(QTransform::fromScale(1 / device.m11(), 1 / device.m22()));
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

TDevicePixels::~TDevicePixels()
{
    m_painter.restore();
}

void TDevicePixels::Draw(QPoint at, const QImage& picture)
{
    m_painter.drawImage(QPointF(at) - m_origin, picture);
}
