#include "DeckImages.h"

#include "CardsUnit.h"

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
