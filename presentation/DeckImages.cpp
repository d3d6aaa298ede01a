#include "DeckImages.h"

#include "CardsUnit.h"

#include <QImageReader>
#include <QFile>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFinestScale = 3;

QString PicturePath(const QString& name, int scale)
{
    // Through Qt's own GIF and PNG readers; the pictures are compiled into the program.
    if (scale == 1)
        return QStringLiteral(":/cards/%1.gif").arg(name);
    return QStringLiteral(":/cards/%1@%2x.png").arg(name).arg(scale);
}

bool HasScale(int scale)
{
    return QFile::exists(PicturePath(QStringLiteral("O1"), scale));
}

} // namespace

int ArtworkScale(qreal ratio)
{
    if (ratio <= 1)
        return 1;
    // A ratio a hair above a whole number (2.0000001) is that number.
    const int wanted = std::clamp(int(std::ceil(ratio - 1e-6)), 2, kFinestScale);
    for (int scale = wanted; scale <= kFinestScale; ++scale)
        if (HasScale(scale))
            return scale;
    for (int scale = wanted - 1; scale >= 2; --scale)
        if (HasScale(scale))
            return scale;
    return 1;
}

bool LoadDeckImages(
    const QString& BackName, const QString& FaceName, int Design, QImage& BackBitmap, qreal ratio)
{
    const int scale = ArtworkScale(ratio);
    const QImage back(PicturePath(BackName, scale));
    const QImage face(PicturePath(FaceName, scale));
    if (back.isNull() || face.isNull())
        return false;
    SetDeckImages(back, face, Design, BackBitmap, scale);
    return true;
}

void SetDeckImages(
    const QImage& back, const QImage& face, int Design, QImage& BackBitmap, int scale)
{
    CardHeight = back.height() / scale;
    CardWidth = back.width() / scale;
    CornerRadius = Design == 5 ? 9 : 16;
    if (scale == 1) {
        BackBitmap = KeyOut(back);
        FaceSheet = KeyOutCells(face, CardWidth, CardHeight);
    } else {
        BackBitmap = back.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        FaceSheet = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    BackBitmap.setDevicePixelRatio(scale);
    FaceSheet.setDevicePixelRatio(scale);
    if (CardBuffer.size() != back.size() || CardBuffer.devicePixelRatio() != scale) {
        CardBuffer = QImage(back.size(), QImage::Format_ARGB32_Premultiplied);
        CardBuffer.setDevicePixelRatio(scale);
    }
}

bool LoadDeckSize(const QString& BackName, int Design)
{
    // The reader takes the size from the picture's header and decodes nothing.
    const QSize size = QImageReader(QStringLiteral(":/cards/%1.gif").arg(BackName)).size();
    if (size.isEmpty())
        return false;
    // A blank back and no face sheet, through the one place that sets the card size.
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QImage unused;
    SetDeckImages(blank, QImage(), Design, unused);
    return true;
}
