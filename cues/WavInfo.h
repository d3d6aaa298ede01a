#pragma once

#include <QtGlobal>

#include <QString>

class QIODevice;

// What the header of a WAV file says about its sound, read without loading the samples: enough to
// decide whether the file can be handed to the audio service at all and how long a cue that waits
// for it may take at most. Damaged files of every kind (empty, cut short, not RIFF, a chunk size
// that points past the end, a header that claims gigabytes) give an invalid result after reading a
// few bytes; nothing here allocates more than one chunk header or seeks more than the chunk limit.
class WavInfo
{
public:
    static WavInfo fromFile(const QString& path);
    // Reads from the device's current position; the device must be open and random-access.
    static WavInfo fromDevice(QIODevice& device);

    // A little-endian RIFF/WAVE file with uncompressed 8, 16 or 32-bit integer or 32-bit float
    // samples, and all the sound data its header announces present in the file.
    bool isPlayable() const { return m_playable; }
    // Why the file is not playable, in a few words ("not PCM (format tag 85)"); empty when it is.
    const QString& problem() const { return m_problem; }
    // The length of the sound data in bytes and in milliseconds (0 for an unplayable file).
    qint64 dataBytes() const { return m_dataBytes; }
    qint64 durationMs() const;

    int channels() const { return m_channels; }
    int sampleRate() const { return m_sampleRate; }
    int bitsPerSample() const { return m_bitsPerSample; }

private:
    static WavInfo refused(const QString& problem);
    // Empty when the format is one we play, else why not.
    QString readFormat(QIODevice& device, quint32 chunkSize);

    bool m_playable = false;
    QString m_problem;
    qint64 m_dataBytes = 0;
    int m_channels = 0;
    int m_sampleRate = 0;
    int m_bitsPerSample = 0;
};
