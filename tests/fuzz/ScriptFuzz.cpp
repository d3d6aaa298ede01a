// Feeds arbitrary bytes to the scripted driver as its input, read line by line as the program
// reads it, and checks after every line that the game still holds together and that the answer
// is nothing (a blank line or a comment) or one line of well-formed UTF-8 JSON.
#include "ScriptLineReader.h"
#include "ScriptSession.h"
#include "StrictJson.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void CheckAnswer(const std::string& answer)
{
    if (answer.empty())
        return;
    std::string why;
    if (answer.front() != '{' || answer.find('\n') != std::string::npos
        || !IsStrictJson(answer, &why)) {
        std::fprintf(stderr, "broken answer (%s): %s\n", why.c_str(), answer.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TScriptSession session(1);
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    TScriptLineReader reader(input, TScriptSession::kMaxLineLength);
    std::string line;
    for (auto read = reader.Next(line); read != TScriptLineReader::TResult::End;
         read = reader.Next(line)) {
        CheckAnswer(read == TScriptLineReader::TResult::TooLong ? TScriptSession::LineTooLong()
                                                                : session.Execute(line));
        if (!session.Game().isConsistent())
            std::abort();
    }
    return 0;
}
