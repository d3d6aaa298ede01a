/*
 * Reads one file whole or replaces it whole, turning each system failure into a fault kind and an
 * English reason. Read() and Write() both ask OtherKind() first, so a folder or a FIFO is refused
 * by name before anything is opened. Read() then grows a buffer to at most one byte past the size
 * limit, while Write() fills a temporary file that commit() renames over the old one. Calls share
 * nothing but the path and the limit.
 */
#include "KeptFile.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's reason in English whatever the run's language: standard error's lines are.
QString EnglishError(int error)
{
    // Made once and kept for the whole run; should that fail, the reason comes in the run's
    // language instead.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return QString::fromLocal8Bit(c ? strerror_l(error, c) : std::strerror(error));
}

// A used-up quota and a file too big for the system count as a full disk, a read-only file system
// as missing permission.
TKeptFile::TFault FaultOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TKeptFile::TFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return TKeptFile::TFault::NoPermission;
    default:
        return TKeptFile::TFault::Other;
    }
}

QString KindName(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

QString NotAFile(const QString& kind)
{
    return QStringLiteral("is %1, not a file").arg(kind);
}

// A failed read still says that something exists, so a caller can tell an unusable file from none
// at all.
TKeptFile::TRead Failed(TKeptFile::TFault fault, const QString& why)
{
    TKeptFile::TRead read;
    read.exists = true;
    read.fault = fault;
    read.why = why;
    return read;
}

// errno as the failing step left it; should Qt have cleared it on the way out, the save file's
// own account stands in.
TKeptFile::TWritten WriteFailed(const QSaveFile& file, int error, const QString& step)
{
    if (error != 0)
        return { FaultOf(error), step + QLatin1String(": ") + EnglishError(error) };
    return { file.error() == QFileDevice::ResourceError ? TKeptFile::TFault::DiskFull
                                                        : TKeptFile::TFault::Other,
        step + QLatin1String(": ") + file.errorString() };
}

} // namespace

TKeptFile::TKeptFile(const QString& path, qint64 largest)
    : m_path(path)
    , m_largest(largest)
{ }

QString TKeptFile::OtherKind(const QString& path)
{
    struct stat status
    { };
    // A failing stat() also gives an empty kind, whatever its cause; Read() then learns the reason
    // from open().
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    return KindName(status.st_mode);
}

TKeptFile::TRead TKeptFile::Read() const
{
    const QByteArray name = QFile::encodeName(m_path);
    // Refused before opening, so that opening has no effect on what is not a file; checked again
    // on the descriptor, which is what is read.
    if (const QString kind = OtherKind(m_path); !kind.isEmpty())
        return Failed(TFault::NotRegular, NotAFile(kind));
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing file is no fault: exists stays false and the fault None.
        if (error == ENOENT)
            return {};
        return Failed(FaultOf(error), QStringLiteral("cannot be read: ") + EnglishError(error));
    }
    struct stat status
    { };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return Failed(TFault::NotRegular, NotAFile(KindName(status.st_mode)));
    }
    TRead read;
    read.exists = true;
    // The extra byte tells a full file from one too large: with a limit of 1000, 1000 bytes pass
    // and the 1001st refuses the file.
    const qint64 most = m_largest + 1;
    // One byte over the reported size leaves room for the read that returns 0 at the end, so an
    // unchanged 100-byte file fits its 101 bytes without growing. It also keeps the buffer from
    // starting empty, which doubling could not enlarge.
    read.bytes.resize(qsizetype(std::min<qint64>(most, std::max<qint64>(status.st_size, 0) + 1)));
    qint64 got = 0;
    while (got < most) {
        if (got == read.bytes.size())
            read.bytes.resize(qsizetype(std::min<qint64>(most, 2 * got)));
        const ssize_t n = ::read(fd, read.bytes.data() + got, std::size_t(read.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Taken before close(), which may change errno.
            const int error = errno;
            ::close(fd);
            return Failed(FaultOf(error), QStringLiteral("cannot be read: ") + EnglishError(error));
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    read.bytes.truncate(qsizetype(got));
    if (got > m_largest) {
        read.bytes.clear();
        return Failed(TFault::TooLarge, QStringLiteral("is too large to be one"));
    }
    return read;
}

TKeptFile::TWritten TKeptFile::Write(const QByteArray& bytes) const
{
    if (const QString kind = OtherKind(m_path); !kind.isEmpty())
        return { TFault::NotRegular, NotAFile(kind) };
    // Unbuffered: every write reaches the system at once and its failure is the save file's own,
    // which commit() then honours.
    QSaveFile file(m_path);
    // Cleared before each step, so that an older errno is not reported as this step's reason; if
    // it is still 0 after a failure, WriteFailed() uses Qt's error.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        return WriteFailed(file, error, QStringLiteral("the new file cannot be made"));
    }
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()
        || file.error() != QFileDevice::NoError) {
        const int error = errno;
        // Built before cancelWriting(), which sets an error of its own on the file.
        const TWritten failed
            = WriteFailed(file, error, QStringLiteral("the new file cannot be written"));
        file.cancelWriting();
        return failed;
    }
    errno = 0;
    // Until this succeeds the old file stays in place; QSaveFile discards an uncommitted temporary
    // when destroyed.
    if (!file.commit()) {
        const int error = errno;
        return WriteFailed(
            file, error, QStringLiteral("the new file cannot take the old one's place"));
    }
    return {};
}
