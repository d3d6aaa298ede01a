#include "Cursors.h"

#include <QPixmap>

QCursor ScreenCursor(int n)
{
    if (n != 1 && n != 2)
        return QCursor(Qt::ArrowCursor);
    const QPixmap picture(QStringLiteral(":/cursors/C%1.png").arg(n));
    if (picture.isNull()) // the pictures are built in; this only guards a build without them
        return QCursor(n == 1 ? Qt::PointingHandCursor : Qt::ClosedHandCursor);
    // The fingertip of both hands is at (6, 0).
    return QCursor(picture, 6, 0);
}
