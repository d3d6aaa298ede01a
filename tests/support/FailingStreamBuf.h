#pragma once

#include <algorithm>
#include <cerrno>
#include <ios>
#include <streambuf>
#include <string>
#include <system_error>

// An input that gives its bytes and then fails to read, as a file buffer does on a descriptor
// that breaks part-way (a device error, a connection reset): its underflow throws with the errno
// value in the code. A small buffer size makes the failure come from every kind of read: a byte
// at a time and the stream's own skipping over a long line.
class TFailingStreamBuf : public std::streambuf
{
public:
    explicit TFailingStreamBuf(std::string bytes, std::size_t chunk = 7)
        : m_bytes(std::move(bytes))
        , m_chunk(chunk == 0 ? 1 : chunk)
    { }

protected:
    int_type underflow() override
    {
        if (m_next >= m_bytes.size()) {
            errno = EIO; // as the failed read() leaves it
            throw std::ios_base::failure(
                "reading failed", std::error_code(EIO, std::generic_category()));
        }
        char* start = m_bytes.data() + m_next;
        const std::size_t size = std::min(m_chunk, m_bytes.size() - m_next);
        m_next += size;
        setg(start, start, start + size);
        return traits_type::to_int_type(*start);
    }

private:
    std::string m_bytes;
    std::size_t m_chunk;
    std::size_t m_next = 0;
};
