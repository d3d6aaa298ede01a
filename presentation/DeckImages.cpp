#include "DeckImages.h"

#include "CardsUnit.h"

#include <QImageReader>

static QImage ReadCardPicture(const QString& name)
{
    // Through Qt's own GIF reader; the pictures are compiled into the program.
    return QImage(QStringLiteral(":/cards/%1.gif").arg(name));
}

bool LoadDeckImages(
    const QString& BackName, const QString& FaceName, int Design, QImage& BackBitmap)
{
    const QImage back = ReadCardPicture(BackName);
    const QImage face = ReadCardPicture(FaceName);
    if (back.isNull() || face.isNull())
        return false;
    SetDeckImages(back, face, Design, BackBitmap);
    return true;
}

void SetDeckImages(const QImage& back, const QImage& face, int Design, QImage& BackBitmap)
{
    CardHeight = back.height();
    CardWidth = back.width();
    CornerRadius = Design == 5 ? 9 : 16;
    BackBitmap = KeyOut(back);
    FaceSheet = KeyOutCells(face, CardWidth, CardHeight);
    if (CardBuffer.size() != back.size())
        CardBuffer = QImage(CardWidth, CardHeight, QImage::Format_ARGB32_Premultiplied);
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
