#include "GameRecordFile.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw std::runtime_error(what + " '" + path + "': " + std::strerror(error));
}

// Closes the descriptor, and removes the temporary file unless it was renamed.
struct TTemporary
{
    int fd = -1;
    std::string path;
    bool kept = false;
    ~TTemporary()
    {
        if (fd >= 0)
            ::close(fd);
        if (!kept && !path.empty())
            ::unlink(path.c_str());
    }
};

} // namespace

void WriteFileAtomically(const std::string& path, const std::string& contents)
{
    // The temporary file lies in the same folder, so that the rename cannot cross file systems.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string pattern = folder + ".game-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    TTemporary temporary;
    temporary.fd = ::mkstemp(name.data());
    if (temporary.fd < 0)
        Fail("cannot write a file beside", path, errno);
    temporary.path = name.data();
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n
            = ::write(temporary.fd, contents.data() + written, contents.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Fail("cannot write", path, n < 0 ? errno : EIO);
        written += std::size_t(n);
    }
    // mkstemp makes the file private; a saved game is an ordinary file of the user's.
    if (::fchmod(temporary.fd, 0644) != 0 || ::fsync(temporary.fd) != 0)
        Fail("cannot write", path, errno);
    const int fd = temporary.fd;
    temporary.fd = -1;
    if (::close(fd) != 0)
        Fail("cannot write", path, errno);
    if (::rename(temporary.path.c_str(), path.c_str()) != 0)
        Fail("cannot write", path, errno);
    temporary.kept = true;
}

std::string ReadSmallFile(const std::string& path, std::size_t limit)
{
    TTemporary file; // only closes: its path stays empty
    file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0)
        Fail("cannot open", path, errno);
    struct stat info
    { };
    if (::fstat(file.fd, &info) != 0)
        Fail("cannot read", path, errno);
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error("'" + path + "' is not a regular file");
    if (std::size_t(info.st_size) > limit)
        throw std::runtime_error(
            "'" + path + "' is longer than " + std::to_string(limit) + " bytes");
    // One byte more than the limit is asked for, so that a file grown since is noticed.
    std::string contents(limit + 1, '\0');
    std::size_t got = 0;
    while (got < contents.size()) {
        const ssize_t n = ::read(file.fd, contents.data() + got, contents.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail("cannot read", path, errno);
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    if (got > limit)
        throw std::runtime_error(
            "'" + path + "' is longer than " + std::to_string(limit) + " bytes");
    contents.resize(got);
    return contents;
}
