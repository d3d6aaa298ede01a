#include "WavInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace {

// A real WAV has a handful of chunks before its sound data ("fmt ", perhaps "LIST" or "fact");
// a file that needs more is not one we will play, and the limit bounds the work on garbage.
constexpr int kMostChunks = 64;

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;
constexpr quint32 kFormatFieldsSize = 16;

struct ChunkHeader
{
    char id[4];
    quint32 size;

    bool is(const char* name) const { return std::memcmp(id, name, 4) == 0; }
};

std::optional<ChunkHeader> readChunkHeader(QIODevice& device)
{
    char bytes[8];
    if (device.read(bytes, 8) != 8)
        return std::nullopt;
    ChunkHeader header;
    std::memcpy(header.id, bytes, 4);
    header.size = qFromLittleEndian<quint32>(bytes + 4);
    return header;
}

// Chunks start on even offsets: a chunk of odd size is followed by one pad byte.
bool skipChunk(QIODevice& device, quint32 size)
{
    const qint64 next = device.pos() + qint64(size) + (size & 1);
    return next <= device.size() && device.seek(next);
}

bool isSupportedFormat(quint16 tag, int bits)
{
    if (tag == kFormatFloat)
        return bits == 32;
    return (tag == kFormatPcm || tag == kFormatExtensible)
        && (bits == 8 || bits == 16 || bits == 32);
}

} // namespace

WavInfo WavInfo::fromFile(const QString& path)
{
    // Only a regular file: opening a named pipe for reading would block until someone writes.
    if (!QFileInfo(path).isFile())
        return refused(QStringLiteral("not a regular file"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(file.errorString());
    return fromDevice(file);
}

WavInfo WavInfo::refused(const QString& problem)
{
    WavInfo info;
    info.m_problem = problem;
    return info;
}

WavInfo WavInfo::fromDevice(QIODevice& device)
{
    if (device.size() - device.pos() <= 0)
        return refused(QStringLiteral("empty"));
    char riff[12];
    if (device.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return refused(QStringLiteral("not a WAV file"));

    WavInfo info;
    bool haveFormat = false;
    for (int i = 0; i < kMostChunks; ++i) {
        const bool atEnd = device.atEnd();
        const std::optional<ChunkHeader> chunk = readChunkHeader(device);
        if (!chunk)
            return refused(atEnd ? QStringLiteral("no sound data")
                                 : QStringLiteral("cut short in a chunk header"));
        if (chunk->is("data")) {
            if (!haveFormat)
                return refused(QStringLiteral("no format before the sound data"));
            // A file cut short would leave the audio service waiting for bytes that never come.
            const qint64 present = device.size() - device.pos();
            if (qint64(chunk->size) > present)
                return refused(QStringLiteral("cut short: %1 bytes of sound announced, %2 there")
                                   .arg(chunk->size)
                                   .arg(present));
            info.m_dataBytes = chunk->size;
            info.m_playable = true;
            return info;
        }
        if (chunk->is("fmt ")) {
            if (haveFormat)
                return refused(QStringLiteral("two formats"));
            const QString problem = info.readFormat(device, chunk->size);
            if (!problem.isEmpty())
                return refused(problem);
            haveFormat = true;
        } else if (!skipChunk(device, chunk->size)) {
            return refused(QStringLiteral("a chunk runs past the end of the file"));
        }
    }
    return refused(QStringLiteral("no sound data in the first %1 chunks").arg(kMostChunks));
}

// Reads the "fmt " chunk's fields and leaves the device at the next chunk.
QString WavInfo::readFormat(QIODevice& device, quint32 chunkSize)
{
    char fields[kFormatFieldsSize];
    if (chunkSize < kFormatFieldsSize
        || device.read(fields, kFormatFieldsSize) != kFormatFieldsSize)
        return QStringLiteral("format too short");
    const quint16 tag = qFromLittleEndian<quint16>(fields);
    m_channels = qFromLittleEndian<quint16>(fields + 2);
    const quint32 rate = qFromLittleEndian<quint32>(fields + 4);
    const quint16 blockAlign = qFromLittleEndian<quint16>(fields + 12);
    m_bitsPerSample = qFromLittleEndian<quint16>(fields + 14);
    if (tag != kFormatPcm && tag != kFormatFloat && tag != kFormatExtensible)
        return QStringLiteral("not PCM (format tag %1)").arg(tag);
    if (!isSupportedFormat(tag, m_bitsPerSample))
        return QStringLiteral("%1-bit samples are not played").arg(m_bitsPerSample);
    // Rates above a few hundred kHz are not sound; the cap also keeps the arithmetic in range.
    if (rate == 0 || rate > 1'000'000)
        return QStringLiteral("a sample rate of %1 Hz").arg(rate);
    if (m_channels == 0)
        return QStringLiteral("no channels");
    const int expectedAlign = m_channels * m_bitsPerSample / 8;
    if (blockAlign != expectedAlign)
        return QStringLiteral("blocks of %1 bytes, not %2").arg(blockAlign).arg(expectedAlign);
    m_sampleRate = int(rate);
    // The rest (an extension size, the extensible format's fields) says nothing we need.
    if (!skipChunk(device, chunkSize - kFormatFieldsSize))
        return QStringLiteral("a chunk runs past the end of the file");
    return {};
}

qint64 WavInfo::durationMs() const
{
    if (!m_playable)
        return 0;
    const qint64 bytesPerSecond = qint64(m_sampleRate) * m_channels * (m_bitsPerSample / 8);
    return m_dataBytes * 1000 / bytesPerSecond;
}
