// Feeds arbitrary bytes to the scripted driver as its input, read line by line as the program
// reads it, and checks after every line that the game still holds together and that the answer
// is nothing (a blank line or a comment) or one line of well-formed UTF-8 JSON. A first part of
// the bytes, its length picked by the first byte, is then fed through an input that fails to read
// after it, in reads of a size the second byte picks: the failure must come out as the reader's
// Failed, never as an exception, after every whole line of that part and not the line it cuts.
#include "FailingStreamBuf.h"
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

// Plays the input through the reader and returns how many lines (and long lines) it gave; aborts
// at a broken answer or a broken game. `failed` tells whether the input ended in a read error.
std::size_t Play(std::istream& input, bool& failed)
{
    // The searching computers with small budgets: the same code, at a pace that leaves the fuzzer
    // time for everything else.
    TOpponentBudgets budgets;
    for (TSearchBudget* b : { &budgets.strong, &budgets.master }) {
        b->samples = 8;
        b->endgameNodes = 2000;
        b->solvedSamples = 2;
        b->sampleNodes = 200;
        b->decisionNodes = 2000;
        b->tableBits = 8; // a table of the game's size takes longer to make than the search
    }
    budgets.master.solveDeckAtMost = 3;
    TScriptSession session(1, budgets);
    TScriptLineReader reader(input, TScriptSession::kMaxLineLength);
    std::string line;
    std::size_t lines = 0;
    auto read = reader.Next(line);
    for (; read != TScriptLineReader::TResult::End && read != TScriptLineReader::TResult::Failed;
         read = reader.Next(line)) {
        ++lines;
        CheckAnswer(read == TScriptLineReader::TResult::TooLong ? TScriptSession::LineTooLong()
                                                                : session.Execute(line));
        if (!session.Game().isConsistent())
            std::abort();
    }
    failed = read == TScriptLineReader::TResult::Failed;
    if (failed && (reader.Error().empty() || !line.empty()))
        std::abort();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream whole(bytes);
    bool failed = false;
    Play(whole, failed);
    if (failed)
        std::abort();
    if (size < 2)
        return 0;

    const std::string part = bytes.substr(0, size * data[0] / 255);
    std::istringstream partWhole(part);
    const std::size_t partLines = Play(partWhole, failed);
    const bool cutLine = !part.empty() && part.back() != '\n';
    TFailingStreamBuf breaking(part, data[1] % 16 + 1);
    std::istream broken(&breaking);
    if (Play(broken, failed) != partLines - (cutLine ? 1 : 0) || !failed)
        std::abort();
    return 0;
}
