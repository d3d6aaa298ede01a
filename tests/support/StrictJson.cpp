/*
 * Decides whether a text is exactly one well-formed JSON value, without building anything from it.
 * IsStrictJson runs a recursive-descent reader over the text: Document reads the outer value, and
 * Value picks a method by the first byte, coming back through Object and Array for nested values.
 * The reading methods share one cursor, m_at, and leave it just past what they read. The first
 * fault throws TJsonFault with the cursor's place, which unwinds the whole recursion to
 * IsStrictJson.
 */
#include "StrictJson.h"

#include <cstdint>
#include <set>

namespace {

// Thrown at the first fault; carries the byte offset and what was wrong there.
struct TJsonFault
{
    std::size_t at;
    const char* what;
};

class TJsonReader
{
public:
    explicit TJsonReader(std::string_view text)
        : m_text(text)
    { }

    void Document()
    {
        Space();
        Value(0);
        Space();
        if (m_at != m_text.size())
            Fail("text after the value");
    }

private:
    // Bounds the recursion. The outermost value has depth 0, so 65 arrays may nest if the
    // innermost is empty; a value inside that one would have depth 65 and fail.
    static constexpr int kMaxDepth = 64;

    [[noreturn]] void Fail(const char* what) const { throw TJsonFault { m_at, what }; }
    bool AtEnd() const { return m_at == m_text.size(); }
    // Gives 0 at the end, so callers can compare without a bounds check. A real zero byte looks
    // the same, which is why String asks AtEnd first. The cast keeps bytes from 0x80 up positive
    // for the range tests.
    unsigned char Peek() const { return AtEnd() ? 0 : static_cast<unsigned char>(m_text[m_at]); }

    void Expect(char c)
    {
        if (AtEnd() || m_text[m_at] != c)
            Fail("unexpected character");
        ++m_at;
    }

    void Space()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r'))
            ++m_at;
    }

    void Value(int depth)
    {
        if (depth > kMaxDepth)
            Fail("nested too deeply");
        switch (Peek()) {
        case '{':
            return Object(depth);
        case '[':
            return Array(depth);
        case '"':
            return static_cast<void>(String());
        case 't':
            return Literal("true");
        case 'f':
            return Literal("false");
        case 'n':
            return Literal("null");
        // Anything else, the end of the text included, goes to Number, which fails with "not a
        // value" unless a number starts here.
        default:
            return Number();
        }
    }

    void Object(int depth)
    {
        Expect('{');
        Space();
        std::set<std::string> keys;
        // Handled ahead of the loop, so that after a comma a key is required and {"a":1,} fails.
        if (Peek() == '}') {
            ++m_at;
            return;
        }
        for (;;) {
            Space();
            if (!keys.insert(String()).second)
                Fail("a key repeated in one object");
            Space();
            Expect(':');
            Space();
            Value(depth + 1);
            Space();
            if (Peek() != ',')
                break;
            ++m_at;
        }
        Expect('}');
    }

    void Array(int depth)
    {
        Expect('[');
        Space();
        if (Peek() == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            Space();
            Value(depth + 1);
            Space();
            if (Peek() != ',')
                break;
            ++m_at;
        }
        Expect(']');
    }

    void Literal(std::string_view word)
    {
        if (m_text.substr(m_at, word.size()) != word)
            Fail("not a value");
        m_at += word.size();
    }

    std::size_t Digits()
    {
        const std::size_t start = m_at;
        while (Peek() >= '0' && Peek() <= '9')
            ++m_at;
        return m_at - start;
    }

    void Number()
    {
        if (Peek() == '-')
            ++m_at;
        // A leading zero stands alone: in 01 the number ends after the 0, and the 1 left over
        // makes the caller fail.
        if (Peek() == '0')
            ++m_at;
        else if (Digits() == 0)
            Fail("not a value");
        if (Peek() == '.') {
            ++m_at;
            if (Digits() == 0)
                Fail("no digit after the decimal point");
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++m_at;
            if (Peek() == '+' || Peek() == '-')
                ++m_at;
            if (Digits() == 0)
                Fail("no digit in the exponent");
        }
    }

    // The string's text as it was written (escapes left as they are): enough to compare keys.
    std::string String()
    {
        Expect('"');
        const std::size_t start = m_at;
        for (;;) {
            if (AtEnd())
                Fail("unterminated string");
            const unsigned char c = Peek();
            if (c == '"')
                break;
            if (c < 0x20)
                Fail("a control character in a string");
            if (c == '\\')
                Escape();
            else if (c < 0x80)
                ++m_at;
            else
                Utf8Character();
        }
        const std::string text(m_text.substr(start, m_at - start));
        ++m_at;
        return text;
    }

    void Escape()
    {
        ++m_at;
        const unsigned char c = Peek();
        if (c == 'u') {
            const std::uint32_t unit = HexUnit();
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                Fail("a low surrogate without a high one");
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                // HexUnit has stopped just past the four digits, where the low half must start. At
                // the end of the text substr gives a shorter piece, which does not match either.
                if (m_text.substr(m_at, 2) != "\\u")
                    Fail("a high surrogate without a low one");
                // Steps over the backslash alone, since HexUnit skips the 'u' itself.
                ++m_at;
                const std::uint32_t low = HexUnit();
                if (low < 0xDC00 || low > 0xDFFF)
                    Fail("a high surrogate without a low one");
            }
            return;
        }
        if (c != '"' && c != '\\' && c != '/' && c != 'b' && c != 'f' && c != 'n' && c != 'r'
            && c != 't')
            Fail("an unknown escape");
        ++m_at;
    }

    // After the 'u' of \uXXXX: the four hex digits.
    std::uint32_t HexUnit()
    {
        ++m_at;
        std::uint32_t unit = 0;
        for (int i = 0; i < 4; ++i, ++m_at) {
            const unsigned char c = Peek();
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                Fail("a \\u escape without four hex digits");
            unit = unit * 16 + std::uint32_t(digit);
        }
        return unit;
    }

    // One character of two to four bytes, decoded and then judged by its value: the shortest
    // form only, no surrogate, nothing above U+10FFFF.
    void Utf8Character()
    {
        const unsigned char lead = Peek();
        // The lead byte's high bits give the length; its low bits start the value.
        const int length = (lead & 0xE0) == 0xC0 ? 2
            : (lead & 0xF0) == 0xE0              ? 3
            : (lead & 0xF8) == 0xF0              ? 4
                                                 : 0;
        if (length == 0)
            Fail("not UTF-8: a byte that cannot start a character");
        // The mask keeps the value bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For C3 A9 that
        // leaves 3, and the loop makes 3 * 64 + 0x29 = 0xE9.
        std::uint32_t value = lead & (0x7Fu >> length);
        ++m_at;
        for (int i = 1; i < length; ++i, ++m_at) {
            // Peek's 0 at the end of the text fails this test too, so the loop cannot run past it.
            if ((Peek() & 0xC0) != 0x80)
                Fail("not UTF-8: a character cut short");
            value = value << 6 | (Peek() & 0x3Fu);
        }
        // Indexed by length: the smallest value that needs that many bytes. C0 80 decodes to 0,
        // below 0x80, and is refused.
        static constexpr std::uint32_t kShortest[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (value < kShortest[length])
            Fail("not UTF-8: an overlong form");
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            Fail("not UTF-8: a surrogate or a value above U+10FFFF");
    }

    std::string_view m_text;
    // Never exceeds m_text.size(): substr would otherwise throw std::out_of_range, which
    // IsStrictJson does not catch.
    std::size_t m_at = 0;
};

} // namespace

// The pointer may be null, and its string is left untouched when the text passes.
bool IsStrictJson(std::string_view text, std::string* why)
{
    try {
        TJsonReader(text).Document();
        return true;
    } catch (const TJsonFault& fault) {
        if (why)
            *why = std::string(fault.what) + " at byte " + std::to_string(fault.at);
        return false;
    }
}
