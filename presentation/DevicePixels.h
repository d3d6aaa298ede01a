#pragma once

#include <QPointF>

class QImage;
class QPainter;

// Drawing pixel for pixel in a painter's device pixels, whatever its device pixel ratio. Qt copies
// a picture of the canvas's own ratio straight onto the canvas only at ratios 1 and 2; at 1.5 it
// takes its scaling path, which costs many times a copy for the same pixels. While this lives the
// painter draws in whole device pixels; its state is restored at the end.
class TDevicePixels
{
public:
    explicit TDevicePixels(QPainter& painter);
    ~TDevicePixels();
    TDevicePixels(const TDevicePixels&) = delete;
    TDevicePixels& operator=(const TDevicePixels&) = delete;

    // `picture` (of device pixel ratio 1) with its top-left pixel on the device pixel `at`.
    void Draw(QPoint at, const QImage& picture);

private:
    QPainter& m_painter;
    QPointF m_origin; // the device pixel of the painter's logical origin, without its transform
};
