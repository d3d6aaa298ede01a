// Feeds arbitrary bytes to the scripted driver as its input, read line by line as the program
// reads it, and checks after every line that the game still holds together and that the answer
// is nothing (a blank line or a comment) or one line of well-formed UTF-8 JSON. A first part of
// the bytes, its length picked by the first byte, is then fed to the reader alone through an input
// that fails to read after it, in reads of a size the second byte picks: the failure must come out
// as the reader's Failed, never as an exception, after every whole line of that part and not the
// line it cuts.
#include "FailingStreamBuf.h"
#include "ScriptLineReader.h"
#include "ScriptSession.h"
#include "StrictJson.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The reader's limit here, far below the program's (TScriptSession::kMaxLineLength): the fuzzer
// keeps its inputs short to run many of them (scripts/fuzz), and lines past the limit must still
// come within that length. The longest command, a deal, is about 110 bytes.
constexpr std::size_t kLineLimit = 128;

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

// Reads the input line by line as the program does, handing each line to `each`, and returns how
// many lines (and long lines) it gave; `failed` tells whether the input ended in a read error,
// which must come with a reason and after a whole line.
template <typename EachLine> std::size_t ReadLines(std::istream& input, bool& failed, EachLine each)
{
    TScriptLineReader reader(input, kLineLimit);
    std::string line;
    std::size_t lines = 0;
    auto read = reader.Next(line);
    for (; read != TScriptLineReader::TResult::End && read != TScriptLineReader::TResult::Failed;
         read = reader.Next(line)) {
        ++lines;
        each(read, line);
    }
    failed = read == TScriptLineReader::TResult::Failed;
    if (failed && (reader.Error().empty() || !line.empty()))
        std::abort();
    return lines;
}

// Plays the input through the reader; aborts at a broken answer or a broken game.
std::size_t Play(std::istream& input, bool& failed)
{
    // The searching computers with the smallest budgets that still take every path of theirs
    // (sampling, play-outs, the exact search within a deal and after the deck, a search cut off
    // at its limit): the same code at a pace that leaves the fuzzer time for everything else.
    TOpponentBudgets budgets;
    for (TSearchBudget* b : { &budgets.strong, &budgets.master }) {
        b->samples = 1;
        b->endgameNodes = 64;
        b->solvedSamples = 1;
        b->sampleNodes = 16;
        b->decisionNodes = 64;
        b->tableBits = 4; // a table of the game's size takes longer to make than the search
    }
    budgets.master.solveDeckAtMost = 3;
    TScriptSession session(1, budgets);
    // Its inputs would write and read files wherever the fuzzer runs.
    session.FilesAllowed = false;
    return ReadLines(
        input, failed, [&session](TScriptLineReader::TResult read, const std::string& line) {
            CheckAnswer(read == TScriptLineReader::TResult::TooLong ? TScriptSession::LineTooLong()
                                                                    : session.Execute(line));
            if (!session.Game().isConsistent())
                std::abort();
        });
}

// How many lines the reader gives for `bytes` read whole: every newline ends one, and a last line
// without a newline is one more (a line too long is still one line).
std::size_t LinesIn(const std::string& bytes)
{
    const std::size_t newlines = std::size_t(std::count(bytes.begin(), bytes.end(), '\n'));
    return newlines + (!bytes.empty() && bytes.back() != '\n' ? 1 : 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream whole(bytes);
    bool failed = false;
    if (Play(whole, failed) != LinesIn(bytes) || failed)
        std::abort();
    if (size < 2)
        return 0;

    const std::string part = bytes.substr(0, size * data[0] / 255);
    const bool cutLine = !part.empty() && part.back() != '\n';
    TFailingStreamBuf breaking(part, data[1] % 16 + 1);
    std::istream broken(&breaking);
    // The reader alone: the session would only play again lines the whole input already played.
    const std::size_t read = ReadLines(broken, failed, [](auto, const std::string&) {});
    if (read != LinesIn(part) - (cutLine ? 1 : 0) || !failed)
        std::abort();
    return 0;
}
