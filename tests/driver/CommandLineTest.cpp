/*
 * Checks that CommandLine::Quote puts an argument in single quotes, whole up to 80 bytes; a longer
 * one keeps only its start, followed by dots and its full byte count.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CommandLine, QuotesLongArgumentsByTheirStartOnACharacterBoundary)
{
    // The one-byte x makes the length 1 + 2 * 40 = 81, so the quote keeps 79 bytes: x and 39 whole
    // letters.
    std::string cyrillic = "x";
    for (int i = 0; i < 40; ++i)
        cyrillic += "я"; // two bytes each: byte 80 is the second half of the last one
    const struct
    {
        std::string argument;
        std::string quoted;
    } cases[] = {
        { "", "''" },
        { "--stray", "'--stray'" },
        { std::string(80, 'x'), "'" + std::string(80, 'x') + "'" },
        { std::string(81, 'x'), "'" + std::string(80, 'x') + "...' (81 bytes)" },
        { std::string(131000, 'x'), "'" + std::string(80, 'x') + "...' (131000 bytes)" },
        { cyrillic, "'" + cyrillic.substr(0, 79) + "...' (81 bytes)" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument.substr(0, 20));
        EXPECT_EQ(CommandLine::Quote(c.argument), c.quoted);
    }
}

} // namespace
