#include "SuitIcons.h"

const QIcon& TSuitIcons::Of(int suit)
{
    QIcon& icon = m_icons[size_t(suit)];
    if (icon.isNull()) {
        // 64 pixels serve a 32-pixel icon on a screen of twice the density.
        for (int size : { 64, 32, 16 })
            icon.addFile(
                QStringLiteral(":/icons/ICO%1-%2.png").arg(suit + 1).arg(size), QSize(size, size));
    }
    return icon;
}
