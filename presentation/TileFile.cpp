#include "TileFile.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The picture's size as its header gives it (the 12-byte header of the oldest BMPs has 16-bit
// fields, the later ones 32-bit fields; a negative height means the rows run top down), or an
// empty size when the header is cut short.
QSize HeaderSize(const QByteArray& head)
{
    if (head.size() < 26)
        return {};
    const quint32 infoSize = qFromLittleEndian<quint32>(head.constData() + 14);
    if (infoSize == 12)
        return QSize(qFromLittleEndian<quint16>(head.constData() + 18),
            qFromLittleEndian<quint16>(head.constData() + 20));
    const qint32 width = qFromLittleEndian<qint32>(head.constData() + 18);
    const qint32 height = qFromLittleEndian<qint32>(head.constData() + 22);
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min())
        return {};
    return QSize(width, std::abs(height));
}

} // namespace

TTileFile::TTileFile(const QString& path)
{
    QFile file;
    if (open(path, file))
        read(file);
    if (!m_problem.isEmpty())
        m_image = QImage();
}

bool TTileFile::open(const QString& path, QFile& file)
{
    // Opened without waiting, so that a named pipe is found out by its type, not by a hang.
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        m_missing = errno == ENOENT;
        m_problem = m_missing ? QStringLiteral("not found")
                              : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        m_problem = QStringLiteral("not a regular file");
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        m_problem = file.errorString();
        return false;
    }
    return true;
}

void TTileFile::read(QFile& file)
{
    if (file.size() == 0) {
        m_problem = QStringLiteral("empty");
        return;
    }
    const QByteArray head = file.peek(26);
    if (!head.startsWith("BM")) {
        m_problem = QStringLiteral("not a BMP picture");
        return;
    }
    // Qt refuses a picture over its allocation limit, counting four bytes a pixel, with no more
    // than a warning, and one of absurd size without a word: the size is checked here first to
    // say so.
    const QSize size = HeaderSize(head);
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    if (limit > 0 && qint64(size.width()) * size.height() * 4 > limit) {
        m_problem = QStringLiteral("too large: %1 x %2 pixels, over the %3 MB a picture may take")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(QImageReader::allocationLimit());
        return;
    }
    QImageReader reader(&file, "bmp");
    reader.setAutoDetectImageFormat(false);
    m_image = reader.read();
    if (m_image.isNull() || m_image.width() <= 0 || m_image.height() <= 0)
        m_problem = QStringLiteral("damaged");
}
