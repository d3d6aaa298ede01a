#pragma once

#include <QCoreApplication>

// The application's title: the name on the taskbar and the caption of message boxes.
inline constexpr const char kAppTitle[] = QT_TRANSLATE_NOOP("AppTitle", "Тальвеи ver.2");

// The title in the language of the run.
inline QString AppTitle()
{
    return QCoreApplication::translate("AppTitle", kAppTitle);
}
