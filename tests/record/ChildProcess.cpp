/*
 * Runs a function in a forked child and hands its result back as an exit status. The mount helper
 * changes the calling process's namespaces for good, so it belongs inside the function given to
 * Run.
 */
#include "ChildProcess.h"

#include <cstdio>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildProcess {

int Run(const std::function<int()>& body)
{
    // Output still buffered here would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    // _exit skips the parent's exit handlers and static destructors; only the low 8 bits of the
    // result arrive.
    if (pid == 0)
        ::_exit(body());
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) { }
    // A child ended by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

static bool WriteFile(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The kernel takes an id map in a single write, so a short one counts as failure.
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

bool MountSmallTmpfs(const char* at, long bytes)
{
    // Read before unshare: in a new user namespace without a map, both calls would return the
    // overflow id.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    // Without root, setgroups must be denied before gid_map may be written. For uid 1000 the map
    // is "0 1000 1": root inside, the same user outside.
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0
        || !WriteFile("/proc/self/setgroups", "deny")
        || !WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1")
        || !WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
        return false;
    }
    // Nothing mounted here reaches the machine's own namespace.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    return ::mount("tmpfs", at, "tmpfs", 0, options.c_str()) == 0;
}

} // namespace ChildProcess
