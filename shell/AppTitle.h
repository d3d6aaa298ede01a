#pragma once

// The application's title: the name on the taskbar and the caption of message boxes.
inline constexpr const char kAppTitle[] = "Тальвеи ver.2";
