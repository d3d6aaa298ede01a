#pragma once

#include <string>
#include <string_view>

// What talvei-script --help prints, in the language of its environment: the desktop's languages
// (LANGUAGE, a list such as "de:en"), then the locale (LC_ALL, LC_MESSAGES or LANG), the first
// language the game offers deciding, and Russian, the game's own, for any other. The driver's
// answers never change with the language; only this help does.
namespace ScriptHelp {

// The language code chosen from those variables' values, as the game chooses its window's.
std::string Language(
    const char* languageList, const char* lcAll, const char* lcMessages, const char* lang);
// The help in that language, or in Russian when it has no catalogue.
std::string_view Text(std::string_view language);

} // namespace ScriptHelp
