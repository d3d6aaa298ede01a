#pragma once

#include <cstddef>
#include <istream>
#include <string>

// Reads the driver's input line by line and never keeps more than a fixed number of bytes of one
// line: the rest of a longer line is read to its end and dropped, so that a peer sending
// megabytes without a newline costs no memory.
class TScriptLineReader
{
public:
    enum class TResult { Line, TooLong, End, Failed };

    TScriptLineReader(std::istream& in, std::size_t limit);

    // The next line, without its newline, in `line`. TooLong: the line held more than the limit
    // and has been skipped (`line` is left empty). End: the input is used up. A last line without
    // a newline is still a line. Failed: the input could not be read (a closed descriptor, a
    // directory); Error() says why, and every later call fails too.
    TResult Next(std::string& line);

    const std::string& Error() const { return m_error; }

private:
    TResult Read(std::string& line);
    TResult Fail(std::string why);

    std::istream& m_in;
    std::size_t m_limit;
    std::string m_error;
};
