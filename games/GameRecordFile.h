#pragma once

#include <cstddef>
#include <string>

// Small files written whole or not at all, and read with a limit; plain POSIX, so that the
// driver needs no Qt. Both throw std::runtime_error with an English sentence naming the file.

// Writes `contents` to a temporary file in the folder of `path`, flushes it to the disk and
// renames it over `path`: on any failure the old file is left whole and the temporary removed.
void WriteFileAtomically(const std::string& path, const std::string& contents);
// The contents of `path`, which must be a regular file of at most `limit` bytes.
std::string ReadSmallFile(const std::string& path, std::size_t limit);
