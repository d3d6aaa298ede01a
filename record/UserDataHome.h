#pragma once

#include <QString>

// The user's data folder by the freedesktop.org base directory rules: $XDG_DATA_HOME when it is an
// absolute path, else ~/.local/share. A relative path there is invalid and ignored (Qt 6.4's
// QStandardPaths would take it as given, and the player's files would go wherever the game
// happened to be started).
QString UserDataHome();
