#pragma once

// Runs a part of a test in a child process, so that what it changes about its process (a file
// size limit, a signal ignored, a mount namespace) dies with it. The child reports by its exit
// status: 0 for success, kSkipped when what it needs is not possible here, anything else a fault
// of its own numbering. Only for test programs that run no other thread.
#include <functional>

namespace ChildProcess {

inline constexpr int kSkipped = 77;

// The child's exit status, or 128 + the signal that ended it.
int Run(const std::function<int()>& body);

// In the child: a private mount namespace (a user namespace too where the test is not run as
// root) with a tmpfs of `bytes` mounted on the folder `at`. False when the machine allows none.
bool MountSmallTmpfs(const char* at, long bytes);

} // namespace ChildProcess
