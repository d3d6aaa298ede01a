// talvei-script: plays Тальвеи from commands on standard input, one JSON line per command.
#include "CommandLine.h"
#include "ScriptHelp.h"
#include "ScriptLineReader.h"
#include "ScriptSession.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kProgram = "talvei-script";

// Help and version are printed only if they can be; otherwise the exit status says so.
int Print(std::string_view text, std::string_view what)
{
    if (CommandLine::Print(stdout, text))
        return 0;
    return CommandLine::CannotWrite(kProgram, what, errno);
}

// The exit status when the command line alone decides the run (help, version, a mistake), or
// nothing when the game is to be played. Standard input is not touched here.
std::optional<int> ReadCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help")
            return Print(
                ScriptHelp::Text(ScriptHelp::Language(std::getenv("LANGUAGE"),
                    std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"))),
                "the help");
        if (arg == "-v" || arg == "--version")
            return Print("talvei-script " TALVEI_VERSION "\n", "the version");
        const bool option = arg.size() > 1 && arg[0] == '-';
        return CommandLine::Refuse(kProgram,
            (option ? "unknown option " : "unexpected argument ") + CommandLine::Quote(arg));
    }
    return std::nullopt;
}

// Plays until the input ends (0), or until it cannot be read or an answer cannot be written (1):
// a peer that has gone, or a full disk, gets no more answers.
int Play()
{
    using TResult = TScriptLineReader::TResult;
    std::ios::sync_with_stdio(false);
    TScriptSession session(TMt64Random::ClockSeed());
    TScriptLineReader reader(std::cin, TScriptSession::kMaxLineLength);
    std::string line;
    for (auto read = reader.Next(line); read != TResult::End; read = reader.Next(line)) {
        if (read == TResult::Failed) {
            std::fprintf(
                stderr, "talvei-script: cannot read standard input: %s\n", reader.Error().c_str());
            return 1;
        }
        const std::string response
            = read == TResult::TooLong ? TScriptSession::LineTooLong() : session.Execute(line);
        if (response.empty())
            continue;
        errno = 0;
        std::cout << response << std::endl; // flushed: a peer waits for each answer
        if (!std::cout)
            return CommandLine::CannotWrite(kProgram, "the answers", errno);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = ReadCommandLine(argc, argv))
        return *status;
    return Play();
}
