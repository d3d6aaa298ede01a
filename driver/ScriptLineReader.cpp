#include "ScriptLineReader.h"

#include <limits>

TScriptLineReader::TScriptLineReader(std::istream& in, std::size_t limit)
    : m_in(in)
    , m_limit(limit)
{ }

TScriptLineReader::TResult TScriptLineReader::Next(std::string& line)
{
    using Traits = std::streambuf::traits_type;
    line.clear();
    std::streambuf& bytes = *m_in.rdbuf();
    Traits::int_type c = bytes.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof()))
        return TResult::End;
    for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = bytes.sbumpc()) {
        if (line.size() == m_limit) {
            // The rest of the line is skipped in the stream's own buffer, never copied.
            m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            line.clear();
            return TResult::TooLong;
        }
        line += Traits::to_char_type(c);
    }
    return TResult::Line;
}
