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
        return WavInfo();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WavInfo();
    return fromDevice(file);
}

WavInfo WavInfo::fromDevice(QIODevice& device)
{
    char riff[12];
    if (device.read(riff, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0
        || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return WavInfo();

    WavInfo info;
    bool haveFormat = false;
    for (int i = 0; i < kMostChunks; ++i) {
        const std::optional<ChunkHeader> chunk = readChunkHeader(device);
        if (!chunk)
            return WavInfo();
        if (chunk->is("data")) {
            // A file cut short would leave the audio service waiting for bytes that never come.
            if (!haveFormat || qint64(chunk->size) > device.size() - device.pos())
                return WavInfo();
            info.m_dataBytes = chunk->size;
            info.m_playable = true;
            return info;
        }
        if (chunk->is("fmt ")) {
            if (haveFormat || !info.readFormat(device, chunk->size))
                return WavInfo();
            haveFormat = true;
        } else if (!skipChunk(device, chunk->size)) {
            return WavInfo();
        }
    }
    return WavInfo();
}

// Reads the "fmt " chunk's fields and leaves the device at the next chunk.
bool WavInfo::readFormat(QIODevice& device, quint32 chunkSize)
{
    char fields[kFormatFieldsSize];
    if (chunkSize < kFormatFieldsSize
        || device.read(fields, kFormatFieldsSize) != kFormatFieldsSize)
        return false;
    const quint16 tag = qFromLittleEndian<quint16>(fields);
    m_channels = qFromLittleEndian<quint16>(fields + 2);
    const quint32 rate = qFromLittleEndian<quint32>(fields + 4);
    const quint16 blockAlign = qFromLittleEndian<quint16>(fields + 12);
    m_bitsPerSample = qFromLittleEndian<quint16>(fields + 14);
    // Rates above a few hundred kHz are not sound; the cap also keeps the arithmetic in range.
    if (rate == 0 || rate > 1'000'000 || m_channels == 0 || !isSupportedFormat(tag, m_bitsPerSample)
        || blockAlign != m_channels * m_bitsPerSample / 8)
        return false;
    m_sampleRate = int(rate);
    // The rest (an extension size, the extensible format's fields) says nothing we need.
    return skipChunk(device, chunkSize - kFormatFieldsSize);
}

qint64 WavInfo::durationMs() const
{
    if (!m_playable)
        return 0;
    const qint64 bytesPerSecond = qint64(m_sampleRate) * m_channels * (m_bitsPerSample / 8);
    return m_dataBytes * 1000 / bytesPerSecond;
}
