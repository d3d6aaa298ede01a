#include "Cursors.h"

#include <QGuiApplication>
#include <QPixmap>

namespace {

// The fingertip of both hands, in the pixels of the 32 x 32 pictures.
constexpr int kHotX = 6;
constexpr int kHotY = 0;

QCursor FineCursor(int n, qreal ratio)
{
    QPixmap picture(QStringLiteral(":/cursors/C%1@2x.png").arg(n));
    if (picture.isNull())
        return {};
    const int size = qRound(32 * ratio);
    if (picture.width() != size)
        picture = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    // The X server takes the picture and its hot spot pixel for pixel; Wayland's compositor is
    // given the picture's scale and wants the hot spot in the window's logical pixels.
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return QCursor(picture, kHotX, kHotY);
    return QCursor(picture, qRound(kHotX * ratio), qRound(kHotY * ratio));
}

} // namespace

QCursor ScreenCursor(int n, qreal ratio)
{
    if (n != 1 && n != 2)
        return QCursor(Qt::ArrowCursor);
    if (ratio > 1) {
        const QCursor fine = FineCursor(n, ratio);
        if (fine.shape() == Qt::BitmapCursor)
            return fine;
    }
    const QPixmap picture(QStringLiteral(":/cursors/C%1.png").arg(n));
    if (picture.isNull()) // the pictures are built in; this only guards a build without them
        return QCursor(n == 1 ? Qt::PointingHandCursor : Qt::ClosedHandCursor);
    // The fingertip of both hands is at (6, 0).
    return QCursor(picture, kHotX, kHotY);
}
