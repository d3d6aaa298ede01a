/*
 * Assembles header and samples in memory, low byte first, then writes them in one call.
 */
#include "WavFile.h"

#include <QFile>

#include <stdexcept>

namespace {

void put32(QByteArray& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

void put16(QByteArray& out, uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

} // namespace

void writeWav(const QString& path, const std::vector<int16_t>& samples, int sampleRate)
{
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    // Counts what follows this field: 100 samples make 200 data bytes, so 236.
    put32(out, 36 + dataBytes);
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, uint32_t(sampleRate));
    // Bytes per second, at two bytes a sample.
    put32(out, uint32_t(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, dataBytes);
    // The cast keeps the bit pattern: -2 is stored as fe ff.
    for (int16_t s : samples)
        put16(out, uint16_t(s));
    QFile file(path);
    // A partial write also counts as failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}
