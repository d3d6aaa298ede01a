#include "ScriptLineReader.h"

#include <cerrno>
#include <cstring>
#include <limits>

TScriptLineReader::TScriptLineReader(std::istream& in, std::size_t limit)
    : m_in(in)
    , m_limit(limit)
{ }

TScriptLineReader::TResult TScriptLineReader::Next(std::string& line)
{
    line.clear();
    if (!m_error.empty())
        return TResult::Failed;
    // A file buffer throws when the descriptor cannot be read, however its stream is set up;
    // the reason is in the exception's code or else in errno.
    errno = 0;
    try {
        return Read(line);
    } catch (const std::ios_base::failure& failure) {
        const int error = errno;
        line.clear();
        const std::error_code code = failure.code();
        if (code && code.category() != std::iostream_category())
            return Fail(code.message());
        return Fail(error != 0 ? std::strerror(error) : failure.what());
    }
}

TScriptLineReader::TResult TScriptLineReader::Read(std::string& line)
{
    using Traits = std::streambuf::traits_type;
    std::streambuf& bytes = *m_in.rdbuf();
    Traits::int_type c = bytes.sbumpc();
    if (Traits::eq_int_type(c, Traits::eof()))
        return TResult::End;
    for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = bytes.sbumpc()) {
        if (line.size() == m_limit) {
            // The rest of the line is skipped in the stream's own buffer, never copied. The
            // stream catches a failure here itself and marks itself bad; errno says why, if
            // anything does.
            m_in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            line.clear();
            if (m_in.bad())
                return Fail(errno != 0 ? std::strerror(errno) : "");
            return TResult::TooLong;
        }
        line += Traits::to_char_type(c);
    }
    return TResult::Line;
}

TScriptLineReader::TResult TScriptLineReader::Fail(std::string why)
{
    m_error = why.empty() ? "read error" : std::move(why);
    return TResult::Failed;
}
