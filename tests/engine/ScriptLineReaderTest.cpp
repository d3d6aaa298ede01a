/*
 * Checks how a line reader splits a stream under a length limit: a table of short inputs pins the
 * sequence of results, and one huge line shows that memory stays bounded. ReadAll turns the
 * results into words, so a whole input compares as one vector.
 */
#include "ScriptLineReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using TResult = TScriptLineReader::TResult;

// What the reader makes of an input, one word per call: the line read, "<too long>" or "<end>".
std::vector<std::string> ReadAll(const std::string& input, std::size_t limit)
{
    std::istringstream in(input);
    TScriptLineReader reader(in, limit);
    std::vector<std::string> seen;
    std::string line;
    for (;;) {
        const TResult result = reader.Next(line);
        // The end is reported by a call of its own, so a last line without a newline is still seen
        // first.
        if (result == TResult::End) {
            seen.push_back("<end>");
            return seen;
        }
        seen.push_back(result == TResult::TooLong ? "<too long>" : line);
    }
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
        // With a limit of 8, nine characters give a single too-long mark and the next call resumes
        // after that line's newline.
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
    // Capacity may grow somewhat past the limit of 100, but buffering all 1,048,576 characters
    // would fail here.
    EXPECT_LT(line.capacity(), 400u);
    EXPECT_EQ(reader.Next(line), TResult::Line);
    EXPECT_EQ(line, "state");
}

} // namespace
