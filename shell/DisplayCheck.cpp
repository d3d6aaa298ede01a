#include "DisplayCheck.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

std::optional<std::string> Environment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

// The platform plug-ins Qt tries in turn, each without its ":arguments".
std::vector<std::string> PlatformsToTry(const std::optional<std::string>& option)
{
    const std::optional<std::string> chosen = option ? option : Environment("QT_QPA_PLATFORM");
    std::vector<std::string> names;
    if (!chosen) {
        if (Environment("WAYLAND_DISPLAY") || Environment("XDG_SESSION_TYPE") == "wayland")
            names.push_back("wayland");
        names.push_back("xcb");
        return names;
    }
    std::string_view list = *chosen;
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view entry = list.substr(0, end);
        names.emplace_back(entry.substr(0, entry.find(':')));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return names;
}

// The libraries are the ones Qt's own plug-ins load next; one that is missing leaves the
// question to Qt.
template <typename Function> Function* Symbol(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
}

} // namespace

TDisplayCheck::TDisplayCheck(
    const std::optional<std::string>& platform, const std::optional<std::string>& display)
{
    std::string why;
    for (const std::string& name : PlatformsToTry(platform)) {
        std::optional<std::string> problem;
        if (name == "xcb")
            problem = x11Problem(display);
        else if (name.starts_with("wayland"))
            problem = waylandProblem();
        if (!problem)
            return;
        why += (why.empty() ? "" : "; ") + *problem;
    }
    // With no platform named at all, Qt's own message says so.
    if (!why.empty())
        m_problem = why;
}

TDisplayCheck::~TDisplayCheck()
{
    if (m_connection)
        m_disconnect(m_connection);
}

// Nothing when an X server answers at the display, else why not.
std::optional<std::string> TDisplayCheck::x11Problem(const std::optional<std::string>& display)
{
    const std::optional<std::string> name = display ? display : Environment("DISPLAY");
    if (!name)
        return "DISPLAY is not set";
    using Connect = void*(const char*, int*);
    using HasError = int(void*);
    using Disconnect = void(void*);
    auto* connect = Symbol<Connect>("libxcb.so.1", "xcb_connect");
    auto* hasError = Symbol<HasError>("libxcb.so.1", "xcb_connection_has_error");
    auto* disconnect = Symbol<Disconnect>("libxcb.so.1", "xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return std::nullopt;
    void* connection = connect(name->c_str(), nullptr);
    if (hasError(connection) != 0) {
        disconnect(connection);
        return "no X display answers at '" + *name + "'";
    }
    m_connection = connection;
    m_disconnect = disconnect;
    return std::nullopt;
}

// Nothing when a Wayland compositor answers, else why not.
std::optional<std::string> TDisplayCheck::waylandProblem()
{
    // A socket handed over by the compositor can be connected only once: it is Qt's.
    if (Environment("WAYLAND_SOCKET"))
        return std::nullopt;
    using Connect = void*(const char*);
    using Disconnect = void(void*);
    auto* connect = Symbol<Connect>("libwayland-client.so.0", "wl_display_connect");
    auto* disconnect = Symbol<Disconnect>("libwayland-client.so.0", "wl_display_disconnect");
    if (!connect || !disconnect)
        return std::nullopt;
    // As Qt connects: WAYLAND_DISPLAY, or wayland-0 when it is not set.
    void* connection = connect(nullptr);
    if (!connection)
        return "no Wayland display answers at '"
            + Environment("WAYLAND_DISPLAY").value_or("wayland-0") + "'";
    m_connection = connection;
    m_disconnect = disconnect;
    return std::nullopt;
}
