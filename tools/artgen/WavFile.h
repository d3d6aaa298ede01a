#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// Writes mono 16-bit PCM samples as a canonical 44-byte-header WAV file.
// Throws std::runtime_error when the file cannot be written.
void writeWav(const QString& path, const std::vector<int16_t>& samples, int sampleRate);
