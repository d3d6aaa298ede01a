// talvei-script: plays Тальвеи from commands on standard input, one JSON line per command.
#include "ScriptLineReader.h"
#include "ScriptSession.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kHelp = R"(Usage: talvei-script [options]
Plays Тальвеи without a window: reads commands from standard input, one a line,
and answers each with one line of JSON on standard output.

Commands: deal D1 ... D36, new SEED, play N, press, sound on|off,
animation on|off, state; a blank line or a # comment gets no answer.
The protocol is described in talvei-script(6).

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
)";

int Refuse(const char* what, std::string_view argument)
{
    std::fprintf(stderr,
        "talvei-script: %s '%.*s'\nTry 'talvei-script --help' for more information.\n", what,
        int(argument.size()), argument.data());
    return 2;
}

// The exit status when the command line alone decides the run (help, version, a mistake), or
// nothing when the game is to be played. Standard input is not touched here.
std::optional<int> ReadCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fwrite(kHelp.data(), 1, kHelp.size(), stdout);
            return 0;
        }
        if (arg == "-v" || arg == "--version") {
            std::puts("talvei-script " TALVEI_VERSION);
            return 0;
        }
        if (arg.size() > 1 && arg[0] == '-')
            return Refuse("unknown option", arg);
        return Refuse("unexpected argument", arg);
    }
    return std::nullopt;
}

void Play()
{
    std::ios::sync_with_stdio(false);
    TScriptSession session(TMt64Random::ClockSeed());
    TScriptLineReader reader(std::cin, TScriptSession::kMaxLineLength);
    std::string line;
    for (auto read = reader.Next(line); read != TScriptLineReader::TResult::End;
         read = reader.Next(line)) {
        const std::string response = read == TScriptLineReader::TResult::TooLong
            ? TScriptSession::LineTooLong()
            : session.Execute(line);
        if (!response.empty())
            std::cout << response << std::endl; // flushed: a peer waits for each answer
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;
    Play();
    return 0;
}
