// The checker the driver's answers are held to: it must refuse what a lenient reader would let
// through, or the fuzz target's check would pass broken answers.
#include "StrictJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs IsStrictJson over a table of texts it must accept and a table it must refuse, then pins the
// wording and byte offset of one refusal.
TEST(StrictJson, TakesWellFormedDocuments)
{
    const std::string good[] = {
        "{}",
        "[]",
        " {\"a\" : [1, -2, 3.5, 4e10, -0.5E-3, true, false, null]}\n",
        "{\"error\":\"card 99 is out of range (cards are 1..36)\"}",
        "\"escapes \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u00e9 \\uD83C\\uDCA1\"",
        "\"Тальвеи \xEF\xBF\xBD \xF0\x9F\x82\xA1\"",
        "{\"a\":{\"a\":1}}", // the same key in two objects
        "0",
    };
    for (const std::string& text : good) {
        SCOPED_TRACE(text);
        // Fresh for each row, so a failure can't print an earlier row's reason.
        std::string why;
        EXPECT_TRUE(IsStrictJson(text, &why)) << why;
    }
}

TEST(StrictJson, RefusesWhatALenientReaderWouldTake)
{
    // The row with a NUL gives its length, 14, since a plain literal would end at the NUL and be
    // refused merely as unterminated. The last row is balanced, so only its 100 levels of nesting
    // can refuse it.
    const std::string bad[] = {
        "",
        "{",
        "{\"a\":1,}",
        "[1,]",
        "{'a':1}",
        "{\"a\" 1}",
        "{\"a\":1}{}",
        "{\"a\":1,\"a\":2}",
        "01",
        "1.",
        "-",
        ".5",
        "1e",
        "+1",
        "tru",
        "nul",
        "NaN",
        "\"unterminated",
        "\"a raw\nnewline\"",
        std::string("\"a raw \0 byte\"", 14),
        "\"\\x41\"",
        "\"\\u12\"",
        "\"\\uDCA1\"",
        "\"\\uD83C\"",
        "\"\\uD83Cx\"",
        "\"\xFF\"",
        "\"\xC3\x28\"",
        "\"\xC0\xAF\"",
        "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\x80\"",
        std::string(100, '[') + std::string(100, ']'),
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(IsStrictJson(text));
    }
}

TEST(StrictJson, SaysWhereTheFaultIs)
{
    std::string why;
    ASSERT_FALSE(IsStrictJson("{\"a\":\"\xFF\"}", &why));
    // Offsets count from 0: {"a":" fills bytes 0 to 5, so \xFF is byte 6.
    EXPECT_EQ(why, "not UTF-8: a byte that cannot start a character at byte 6");
}

} // namespace
