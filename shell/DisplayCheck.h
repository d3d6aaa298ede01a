#pragma once

#include <optional>
#include <string>

// Whether Qt will find a display to open, asked before QApplication is made: without one Qt
// aborts with a message about reinstalling the program. The platforms Qt would try are worked out
// as Qt does (the -platform option, else QT_QPA_PLATFORM, else X11 and, in a Wayland session,
// Wayland), and each X11 or Wayland one is tried with a connection of its own. Any other platform
// (offscreen, vnc, ...) is left to Qt.
//
// The connection that answered is held until the check is destroyed, which should be after
// QApplication has made its own: an X server whose last client leaves resets itself, and Qt's
// connection, coming just then, would meet the reset.
class TDisplayCheck
{
public:
    // `platform` and `display` are the -platform and -display options.
    TDisplayCheck(
        const std::optional<std::string>& platform, const std::optional<std::string>& display);
    ~TDisplayCheck();
    TDisplayCheck(const TDisplayCheck&) = delete;
    TDisplayCheck& operator=(const TDisplayCheck&) = delete;

    // Nothing when a display answers or the question is Qt's, else why none does ("DISPLAY is
    // not set").
    const std::optional<std::string>& problem() const { return m_problem; }

private:
    std::optional<std::string> x11Problem(const std::optional<std::string>& display);
    std::optional<std::string> waylandProblem();

    void* m_connection = nullptr;
    void (*m_disconnect)(void*) = nullptr;
    std::optional<std::string> m_problem;
};
