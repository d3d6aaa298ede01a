// Start-up time of an X11 program: from the moment it is started until the X server reports its
// main window mapped, and its resident memory at that moment.
//
//   startup_timer [--runs N] [--warmup N] [--pause MS] [--timeout S] [--verbose] COMMAND [ARGS...]
//
// Runs against the X server in DISPLAY, which should be a private one with no window manager
// (scripts/bench-startup starts one): a window manager would reparent the window and add its own
// work to the figure. Each run is timed from just before fork() to the MapNotify of the first
// top-level window whose _NET_WM_PID belongs to the started program's process group, then the
// whole group is ended. The warm-up runs fill the file cache and are not counted. Prints one line
// a run and, last, the medians:
//
//   median_ms=81.4 rss_kb=35812 hwm_kb=35904 runs=9
//
// The program's own output goes to /dev/null unless --verbose.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    int runs = 9;
    int warmup = 1;
    int pauseMs = 500; // lets the X server and the machine settle between runs
    int timeoutS = 30;
    bool verbose = false;
    std::vector<char*> command; // null-terminated for execvp
};

struct Run
{
    double ms = 0;
    long rssKb = 0;
    long hwmKb = 0;
};

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "startup_timer: %s\n", message.c_str());
    std::exit(2);
}

int PositiveNumber(const char* text, const char* option)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 100000)
        Fail(std::string("bad value for ") + option + ": " + text);
    return int(value);
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (i + 1 >= argc)
            Fail("missing value for " + arg);
        const int value = PositiveNumber(argv[++i], arg.c_str());
        if (arg == "--runs")
            options.runs = std::max(1, value);
        else if (arg == "--warmup")
            options.warmup = value;
        else if (arg == "--pause")
            options.pauseMs = value;
        else if (arg == "--timeout")
            options.timeoutS = std::max(1, value);
        else
            Fail("unknown option " + arg);
    }
    if (i >= argc)
        Fail("usage: startup_timer [--runs N] [--warmup N] [--pause MS] [--timeout S] "
             "[--verbose] COMMAND [ARGS...]");
    options.command.assign(argv + i, argv + argc);
    options.command.push_back(nullptr);
    return options;
}

// A field of /proc/<pid>/status in kB, or 0 when the process or the field is gone.
long StatusKb(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return 0;
}

// The process group of pid, or -1. Field 5 of /proc/<pid>/stat; the command name (field 2) is in
// parentheses and may itself hold spaces or parentheses, so the fields are counted after its last
// closing parenthesis.
pid_t ProcessGroup(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(text.substr(close + 1));
    std::string state;
    long parent = 0, group = -1;
    rest >> state >> parent >> group;
    return rest ? pid_t(group) : -1;
}

// The _NET_WM_PID of a window, which Qt and other toolkits set before they map it.
std::optional<pid_t> WindowPid(Display* display, Window window)
{
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(
        display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data);
    std::optional<pid_t> pid;
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 1)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// A window may be gone by the time its property is asked for; that is no error here.
int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

pid_t Start(const Options& options)
{
    const pid_t pid = fork();
    if (pid < 0)
        Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        setpgid(0, 0); // a group of its own, so that its helpers end with it
        if (!options.verbose) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execvp(options.command[0], options.command.data());
        _exit(127);
    }
    setpgid(pid, pid); // also here: whichever of the two runs first
    return pid;
}

// Ends the program's whole group: politely, then for good after two seconds.
void End(pid_t group)
{
    kill(-group, SIGTERM);
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    int status = 0;
    while (waitpid(group, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(-group, SIGKILL);
            waitpid(group, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(-group, SIGKILL); // helpers the program left behind
}

// The pid of the program's process that owns a newly mapped top-level window, if it is one.
std::optional<pid_t> OwnWindow(Display* display, const XMapEvent& map, pid_t group)
{
    if (map.override_redirect)
        return std::nullopt; // menus, tooltips, splash pop-ups: not a main window
    const std::optional<pid_t> owner = WindowPid(display, map.window);
    if (owner && (*owner == group || ProcessGroup(*owner) == group))
        return owner;
    return std::nullopt;
}

// Waits for the program's window, reading the X events as they come; fails if the program ends
// first or takes longer than the timeout.
Run TimeOne(Display* display, const Options& options)
{
    while (XPending(display)) { // events of an earlier run
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const Clock::time_point start = Clock::now();
    const pid_t group = Start(options);
    const Clock::time_point deadline = start + std::chrono::seconds(options.timeoutS);
    pollfd connection { ConnectionNumber(display), POLLIN, 0 };
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point mapped = Clock::now();
            if (event.type != MapNotify)
                continue;
            if (const std::optional<pid_t> owner = OwnWindow(display, event.xmap, group)) {
                Run run;
                run.rssKb = StatusKb(*owner, "VmRSS");
                run.hwmKb = StatusKb(*owner, "VmHWM");
                run.ms = std::chrono::duration<double, std::milli>(mapped - start).count();
                End(group);
                return run;
            }
        }
        int status = 0;
        if (waitpid(group, &status, WNOHANG) == group)
            Fail("the program ended before its window was mapped (status " + std::to_string(status)
                + ")");
        if (Clock::now() > deadline) {
            End(group);
            Fail("no window within " + std::to_string(options.timeoutS) + " s");
        }
        poll(&connection, 1, 10);
    }
}

template <typename T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the X display (is DISPLAY set?)");
    XSetErrorHandler(IgnoreXErrors);
    // Map notifications of every top-level window come to whoever listens on the root window.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    std::vector<double> ms;
    std::vector<long> rss, hwm;
    for (int i = 0; i < options.warmup + options.runs; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.pauseMs));
        const Run run = TimeOne(display, options);
        const bool counted = i >= options.warmup;
        std::printf("%s %d: %.1f ms, rss %ld kB, hwm %ld kB\n", counted ? "run" : "warm-up",
            counted ? i - options.warmup + 1 : i + 1, run.ms, run.rssKb, run.hwmKb);
        std::fflush(stdout);
        if (counted) {
            ms.push_back(run.ms);
            rss.push_back(run.rssKb);
            hwm.push_back(run.hwmKb);
        }
    }
    std::printf("median_ms=%.1f rss_kb=%ld hwm_kb=%ld runs=%d\n", Median(ms), Median(rss),
        Median(hwm), options.runs);
    XCloseDisplay(display);
    return 0;
}
