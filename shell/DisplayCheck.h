#pragma once

#include <optional>
#include <string>

// Whether Qt will find a display to open, asked before QApplication is made: without one Qt
// aborts with a message about reinstalling the program. The platforms Qt would try are worked out
// as Qt does (the -platform option, else QT_QPA_PLATFORM, else X11 and, in a Wayland session,
// Wayland), and each X11 or Wayland one is tried with a connection of its own, made and closed
// at once. Any other platform (offscreen, vnc, ...) is left to Qt.
//
// Returns nothing when a display can be opened or the question is Qt's, else why none can
// ("DISPLAY is not set"). `platform` and `display` are the -platform and -display options.
std::optional<std::string> MissingDisplay(
    const std::optional<std::string>& platform, const std::optional<std::string>& display);
