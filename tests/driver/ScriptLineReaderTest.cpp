#include "ScriptLineReader.h"
#include "FailingStreamBuf.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using TResult = TScriptLineReader::TResult;

// What the reader makes of an input, one word per call: the line read, "<too long>", "<end>" or
// "<failed: why>".
std::vector<std::string> ReadAll(std::istream& in, std::size_t limit)
{
    TScriptLineReader reader(in, limit);
    std::vector<std::string> seen;
    std::string line;
    for (;;) {
        const TResult result = reader.Next(line);
        if (result == TResult::End) {
            seen.push_back("<end>");
            return seen;
        }
        if (result == TResult::Failed) {
            seen.push_back("<failed: " + reader.Error() + ">");
            EXPECT_TRUE(line.empty());
            // A failed input stays failed.
            EXPECT_EQ(reader.Next(line), TResult::Failed);
            return seen;
        }
        seen.push_back(result == TResult::TooLong ? "<too long>" : line);
    }
}

std::vector<std::string> ReadAll(const std::string& input, std::size_t limit)
{
    std::istringstream in(input);
    return ReadAll(in, limit);
}

TEST(ScriptLineReader, SplitsLinesAndDropsTheLongOnes)
{
    struct TCase
    {
        const char* input;
        std::vector<std::string> seen;
    };
    const TCase cases[] = {
        { "", { "<end>" } }, { "\n", { "", "<end>" } },
        { "state\npress\n", { "state", "press", "<end>" } },
        { "state\npress", { "state", "press", "<end>" } }, // no newline at the end
        { "12345678\n", { "12345678", "<end>" } }, // exactly the limit
        { "123456789\nstate\n", { "<too long>", "state", "<end>" } },
        { "123456789", { "<too long>", "<end>" } },
        { "123456789\n\n123456789012\nx", { "<too long>", "", "<too long>", "x", "<end>" } },
        { "a\r\n", { "a\r", "<end>" } }, // the carriage return is the session's to drop
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ReadAll(c.input, 8), c.seen);
    }
}

TEST(ScriptLineReader, KeepsNoMoreOfALongLineThanTheLimit)
{
    std::istringstream in(std::string(1 << 20, 'x') + "\nstate\n");
    TScriptLineReader reader(in, 100);
    std::string line;
    EXPECT_EQ(reader.Next(line), TResult::TooLong);
    EXPECT_TRUE(line.empty());
    EXPECT_LT(line.capacity(), 400u);
    EXPECT_EQ(reader.Next(line), TResult::Line);
    EXPECT_EQ(line, "state");
}

// A read error is no end of input: the lines before it are given, the line it cuts short is not,
// and the reason is kept, whether the failure strikes a byte read or the skipping of a long line.
TEST(ScriptLineReader, AFailedReadIsReportedNotThrown)
{
    const std::string failed = "<failed: " + std::generic_category().message(EIO) + ">";
    struct TCase
    {
        const char* input;
        std::vector<std::string> seen;
    };
    const TCase cases[] = {
        { "", { failed } },
        { "state\n", { "state", failed } },
        { "state\npre", { "state", failed } },
        { "123456789", { failed } },
        { "123456789012345678901234\n", { "<too long>", failed } },
        { "123456789012345678901234", { failed } },
    };
    for (const TCase& c : cases) {
        for (std::size_t chunk : { 1, 3, 64 }) {
            SCOPED_TRACE(std::string(c.input) + ", chunk " + std::to_string(chunk));
            TFailingStreamBuf bytes(c.input, chunk);
            std::istream in(&bytes);
            EXPECT_EQ(ReadAll(in, 8), c.seen);
        }
    }
}

} // namespace
