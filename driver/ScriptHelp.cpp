#include "ScriptHelp.h"

#include "ScriptHelpText.h"
// Made by the build from the catalogues: kScriptHelpTexts, one { code, help } a language.
#include "ScriptHelpTexts.h"

#include <cstring>

namespace {

constexpr std::string_view kRussian = "ru";

// "de_DE.UTF-8", "de@euro" and "de" all name German; "C" and "POSIX" name no language.
std::string_view CodeOf(std::string_view name)
{
    const size_t end = name.find_first_of("_.@-");
    name = name.substr(0, end);
    if (name == "C" || name == "POSIX")
        return {};
    return name;
}

bool Offered(std::string_view code)
{
    if (code == kRussian)
        return true;
    for (const TScriptHelpText& help : kScriptHelpTexts)
        if (code == help.language)
            return true;
    return false;
}

bool Set(const char* value)
{
    return value && *value;
}

} // namespace

namespace ScriptHelp {

std::string Language(
    const char* languageList, const char* lcAll, const char* lcMessages, const char* lang)
{
    std::string_view list = Set(languageList) ? languageList : "";
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const std::string_view code = CodeOf(list.substr(0, colon));
        if (!code.empty() && Offered(code))
            return std::string(code);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // The locale is the first of these that is set, as the C library takes it.
    const char* locale = Set(lcAll) ? lcAll : Set(lcMessages) ? lcMessages : lang;
    const std::string_view code = CodeOf(Set(locale) ? locale : "");
    if (!code.empty() && Offered(code))
        return std::string(code);
    return std::string(kRussian);
}

std::string_view Text(std::string_view language)
{
    for (const TScriptHelpText& help : kScriptHelpTexts)
        if (language == help.language)
            return help.text;
    return kScriptHelpRussian;
}

} // namespace ScriptHelp
