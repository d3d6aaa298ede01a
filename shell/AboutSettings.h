#pragma once

// The studio's lines in the About box. Edit them here; nothing else in the program holds them.
// The web address is both shown and opened by the box's button.
namespace AboutSettings {

inline constexpr char AuthorLine[] = "Студия «Тальвеи»";
inline constexpr char PlaceAndYearLine[] = "Москва, 2026";
inline constexpr char ContactEmail[] = "studio@talvei.example";
inline constexpr char WebAddress[] = "https://talvei.example/";

} // namespace AboutSettings
