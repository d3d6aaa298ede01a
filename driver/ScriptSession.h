#pragma once

#include "GameSession.h"
#include "RecordingObserver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The command interpreter of the scripted driver: one command line in, one JSON line out.
// The protocol is described in docs/script-protocol.md.
class TScriptSession
{
public:
    // The longest line taken, far above the longest command (a deal, about 110 bytes).
    static constexpr std::size_t kMaxLineLength = 4096;

    // The stronger opponents and the hint search with `budgets` (the hint with the strong one's).
    explicit TScriptSession(std::uint64_t seed, const TOpponentBudgets& budgets = {});

    // The response to one line (no newline at its end), or an empty string for a blank line or a
    // comment, which get no response. A bad line gets {"error":...} and changes nothing; so does a
    // line longer than kMaxLineLength, whatever it holds.
    std::string Execute(std::string_view line);

    // The error for a line over kMaxLineLength, for a reader that has dropped the line.
    static std::string LineTooLong();

    const TGame& Game() const { return m_session.Game(); }

    // Whether `save` and `load` may touch files; off, both answer with an error. A fuzzer turns
    // them off, so that its inputs never write or read files of the machine it runs on.
    bool FilesAllowed = true;

private:
    std::string Run(std::string_view word, const std::vector<std::string_view>& args);
    std::string Respond(const std::optional<bool>& accepted);

    std::string Respond(const std::optional<bool>& accepted, std::string_view lead);
    TRecordingObserver m_observer;
    TGameSession m_session;
};
