#include "CardPictures.h"

#include "CardShape.h"
#include "Cards.h"
#include "KeyColour.h"
#include "DevicePixels.h"

#include <QPainter>

#include <cmath>

namespace {

// The fewest logical pixels after which a card lands again on the same fraction of a device
// pixel at this ratio (2 at 1.5, 4 at 1.25, 1 at a whole ratio), or 0 when that takes more than
// four: a card is then scaled at every draw, as keeping a picture for every fraction would cost
// more than it saves.
int PeriodOf(qreal ratio)
{
    for (int period = 1; period <= 4; ++period)
        if (std::abs(period * ratio - std::round(period * ratio)) < 1e-9)
            return period;
    return 0;
}

int Modulo(int value, int period)
{
    return ((value % period) + period) % period;
}

// Device pixels are counted from a whole number a hair below the exact one, which the products of
// a ratio like 1.5 can miss by rounding.
int DevicePixel(qreal at)
{
    return int(std::floor(at + 1e-6));
}

} // namespace

TCardPictures::TCardPictures(const QImage& back, const QImage& face, int design, int scale)
    : m_size(back.size() / scale)
    , m_cornerDiameter(design == 5 ? 9 : 16)
    , m_scale(scale)
    , m_outline(CardRegion(m_size.width(), m_size.height(), m_cornerDiameter))
{
    QImage sheet;
    if (scale == 1) {
        m_pictures[0] = KeyOut(back);
        sheet = KeyOutCells(face, Width(), Height());
    } else {
        m_pictures[0] = back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        sheet = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    m_pictures[0].setDevicePixelRatio(scale);
    // Each face cut out once here, so that drawing a card cuts nothing and makes no picture; the
    // sheet itself is not kept.
    for (int card = 1; card <= kCardCount; ++card) {
        const QRect cell = FaceCell(TCardNo(card));
        const QRect pixels(cell.topLeft() * scale, cell.size() * scale);
        if (sheet.isNull() || !sheet.rect().contains(pixels))
            continue;
        m_pictures[size_t(card)] = sheet.copy(pixels);
        m_pictures[size_t(card)].setDevicePixelRatio(scale);
    }
}

QRect TCardPictures::FaceCell(TCardNo card) const
{
    // Columns are ranks, rows are suits in the order hearts, diamonds, clubs, spades.
    return QRect(RankOf(card) * Width(), SuitOf(card) * Height(), Width(), Height());
}

void TCardPictures::DrawFace(QPainter& painter, QPoint at, TCardNo card) const
{
    Q_ASSERT(card >= 1 && card <= kCardCount);
    Draw(painter, at, card);
}

void TCardPictures::DrawBack(QPainter& painter, QPoint at) const
{
    Draw(painter, at, 0);
}

void TCardPictures::Draw(QPainter& painter, QPoint at, int picture) const
{
    const QImage& source = m_pictures[size_t(picture)];
    if (source.isNull())
        return; // no design, or its size alone
    const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform device = painter.deviceTransform(); // a copy: drawing changes the painter
    const qreal ratio = device.m11();
    const bool plain = device.type() <= QTransform::TxScale && device.m22() == ratio && ratio > 0;
    const QPointF exact = device.map(QPointF(at));
    // The card's place counted in logical pixels from the device's origin: whole for every
    // canvas and widget, and what decides the fraction of a device pixel the card lands on.
    const QPointF logical = exact / ratio;
    const QPoint whole(qRound(logical.x()), qRound(logical.y()));
    const int period = plain ? PeriodOf(ratio) : 0;
    if (plain && ratio == m_scale) {
        // Pixel for pixel; the smoothing hint would take Qt off its fast path for this case.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(at, source);
    } else if (period > 0 && std::abs(logical.x() - whole.x()) < 1e-6
        && std::abs(logical.y() - whole.y()) < 1e-6) {
        const QPoint phase(Modulo(whole.x(), period), Modulo(whole.y(), period));
        const QImage& prepared = Prepared(picture, ratio, period, phase);
        // The prepared picture holds the card `phase` logical pixels from its corner; its corner
        // goes on the whole device pixel that puts the card where it belongs.
        const QPoint corner(DevicePixel(exact.x()) - DevicePixel(phase.x() * ratio),
            DevicePixel(exact.y()) - DevicePixel(phase.y() * ratio));
        TDevicePixels(painter).Draw(corner, prepared);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(at, source);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

// The card scaled smoothly onto a transparent picture of the ratio, `phase` logical pixels from
// its corner: drawn from there at a whole device pixel it gives the pixels of scaling the card
// onto the canvas itself, since the scaling samples the same points of the card for each device
// pixel and a transparent pixel leaves the canvas as it is.
const QImage& TCardPictures::Prepared(int picture, qreal ratio, int period, QPoint phase) const
{
    if (ratio != m_preparedRatio) {
        m_preparedRatio = ratio;
        m_prepared.assign(m_pictures.size() * size_t(period * period), QImage());
    }
    QImage& prepared = m_prepared[size_t((picture * period + phase.y()) * period + phase.x())];
    if (prepared.isNull()) {
        const QSize pixels(int(std::ceil((phase.x() + Width()) * ratio)) + 1,
            int(std::ceil((phase.y() + Height()) * ratio)) + 1);
        prepared = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        prepared.fill(Qt::transparent);
        prepared.setDevicePixelRatio(ratio);
        QPainter painter(&prepared);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(phase, m_pictures[size_t(picture)]);
        painter.end();
        prepared.setDevicePixelRatio(1); // drawn in device pixels (DevicePixels.h)
    }
    return prepared;
}
