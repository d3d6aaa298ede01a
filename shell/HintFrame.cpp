/*
 * Surround places, masks and shows a hidden overlay, whose paintEvent then outlines its whole
 * rectangle.
 */
#include "HintFrame.h"

#include "HintOutline.h"

#include <QPainter>

THintFrame::THintFrame(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void THintFrame::Surround(QRect target)
{
    const QRect area
        = target.adjusted(-kHintBand - 1, -kHintBand - 1, kHintBand + 1, kHintBand + 1);
    setGeometry(area);
    const QRect local(QPoint(0, 0), area.size());
    // The inset equals the margin added above, so the hole is exactly `target`, in the widget's
    // own coordinates.
    setMask(QRegion(local).subtracted(
        QRegion(local.adjusted(kHintBand + 1, kHintBand + 1, -kHintBand - 1, -kHintBand - 1))));
    raise();
    show();
}

void THintFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawHintOutline(painter, rect());
}
