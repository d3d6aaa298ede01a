#pragma once

#include <QtGlobal>

// The studio's lines in the About box. Edit them here; nothing else in the program holds them.
// The web address is both shown and opened by the box's button. The two lines of words are
// translated in the context "AboutSettings".
namespace AboutSettings {

inline constexpr char AuthorLine[] = QT_TRANSLATE_NOOP("AboutSettings", "Студия «Тальвеи»");
inline constexpr char PlaceAndYearLine[] = QT_TRANSLATE_NOOP("AboutSettings", "Москва, 2026");
inline constexpr char ContactEmail[] = "studio@talvei.example";
inline constexpr char WebAddress[] = "https://talvei.example/";

} // namespace AboutSettings
