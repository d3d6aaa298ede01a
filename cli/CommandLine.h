#pragma once

// What both programs say on standard error when their command line is wrong or what they print
// cannot be written. Plain C++: the scripted driver has no Qt and shares it with the game.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace CommandLine {

// An argument is quoted in a message up to this many bytes: a file pasted as an argument is not
// echoed back whole.
inline constexpr std::size_t kLongestQuote = 80;

// The argument in single quotes; a longer one is cut (on a UTF-8 character boundary) and its
// length said.
inline std::string Quote(std::string_view argument)
{
    if (argument.size() <= kLongestQuote)
        return "'" + std::string(argument) + "'";
    std::size_t cut = kLongestQuote;
    while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80)
        --cut;
    return "'" + std::string(argument.substr(0, cut)) + "...' (" + std::to_string(argument.size())
        + " bytes)";
}

// One line saying what is wrong and one pointing to --help; the exit status of a refused command
// line.
inline int Refuse(std::string_view program, std::string_view message)
{
    const std::string text = std::string(program) + ": " + std::string(message) + "\nTry '"
        + std::string(program) + " --help' for more information.\n";
    std::fputs(text.c_str(), stderr);
    return 2;
}

// Writes the text and flushes it; false when not all of it reached the stream's file (a full
// disk, a closed descriptor, a pipe whose reader has gone while SIGPIPE is ignored).
inline bool Print(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size()
        && std::fflush(stream) == 0;
}

// Says what could not be written and why (an errno value); the exit status of that failure.
inline int CannotWrite(std::string_view program, std::string_view what, int error)
{
    std::fprintf(stderr, "%.*s: cannot write %.*s: %s\n", int(program.size()), program.data(),
        int(what.size()), what.data(), std::strerror(error));
    return 1;
}

} // namespace CommandLine
