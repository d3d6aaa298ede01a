// Feeds arbitrary bytes to the scripted driver as command lines, and checks after every line that
// the game still holds together and the answer is one well-formed line.
#include "ScriptSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TScriptSession session(1);
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::string answer = session.Execute(line);
        if (answer.find('\n') != std::string::npos || (!answer.empty() && answer.front() != '{'))
            std::abort();
        if (!session.Game().isConsistent())
            std::abort();
    }
    return 0;
}
