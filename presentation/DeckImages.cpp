#include "DeckImages.h"

#include "CardIndices.h"

#include <QFile>
#include <QImageReader>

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

// The face sheet of a design: drawn with the letters the run's language prints on its court cards
// and aces where the design prints letters and such a drawing was made, else the design's own.
QString FacesName(int design, int scale)
{
    const QString own = QStringLiteral("K%1").arg(design);
    const QString letters = CourtLetters();
    if (letters == RussianCourtLetters())
        return own;
    const QString lettered = own + u'.' + letters;
    return QFile::exists(PicturePath(lettered, scale)) ? lettered : own;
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

std::optional<TCardPictures> LoadDeckImages(int design, qreal ratio)
{
    const int scale = ArtworkScale(ratio);
    const QImage back(PicturePath(QStringLiteral("O%1").arg(design), scale));
    const QImage face(PicturePath(FacesName(design, scale), scale));
    if (back.isNull() || face.isNull())
        return std::nullopt;
    return TCardPictures(back, face, design, scale);
}

std::optional<TCardPictures> LoadDeckSize(int design)
{
    // The reader takes the size from the picture's header and decodes nothing.
    const QSize size = QImageReader(PicturePath(QStringLiteral("O%1").arg(design), 1)).size();
    if (size.isEmpty())
        return std::nullopt;
    // A blank back and no faces, through the one place that sets the card size.
    QImage blank(size, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    TCardPictures pictures(blank, QImage(), design);
    return pictures;
}
