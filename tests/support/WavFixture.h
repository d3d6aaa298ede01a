#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

// Builds WAV files byte by byte, so that tests can damage exactly the part they mean to.
namespace WavFixture {

inline QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// One chunk: id, size (the payload's own unless given) and payload, padded to an even length.
inline QByteArray chunk(const char* id, const QByteArray& payload, qint64 claimedSize = -1)
{
    QByteArray bytes = QByteArray(id, 4)
        + le32(quint32(claimedSize < 0 ? payload.size() : claimedSize)) + payload;
    if (payload.size() % 2)
        bytes += '\0';
    return bytes;
}

struct Format
{
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 8000;
    quint16 bits = 16;
};

inline QByteArray fmtPayload(const Format& f)
{
    const quint16 blockAlign = quint16(f.channels * f.bits / 8);
    return le16(f.tag) + le16(f.channels) + le32(f.rate) + le32(f.rate * blockAlign)
        + le16(blockAlign) + le16(f.bits);
}

inline QByteArray riff(const QList<QByteArray>& chunks, const char* form = "WAVE")
{
    QByteArray body(form, 4);
    for (const QByteArray& c : chunks)
        body += c;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// A well-formed file of silence lasting the given time.
inline QByteArray silence(int milliseconds, const Format& f = {})
{
    const qint64 bytes = qint64(f.rate) * f.channels * (f.bits / 8) * milliseconds / 1000;
    return riff({ chunk("fmt ", fmtPayload(f)), chunk("data", QByteArray(bytes, '\0')) });
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

} // namespace WavFixture
