#pragma once

#include "GameSession.h"

#include <cstddef>
#include <optional>
#include <string>

// The driver's `save` and `load`: a game record file written whole or not at all, and one read
// and loaded into the session. Each returns the fault, in English, or none; on a fault nothing
// has changed (a file being replaced is left as it was).
std::optional<std::string> SaveGameFile(const TGameSession& session, const std::string& path);
std::optional<std::string> LoadGameFile(
    TGameSession& session, const std::string& path, std::optional<std::size_t> moves);
