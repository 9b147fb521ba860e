/*
 * Runs one program at a time as a forked child: Start forks and execs, Running polls with waitpid
 * and reaps, and Stop sends SIGTERM, polls through Running, then falls back to SIGKILL. They share
 * _pid, which is positive only while a child has not been reaped. Start calls Stop first, so a
 * second Start replaces the earlier child.
 */
#include "tests/support/child_process.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quill::test {
namespace {

constexpr auto kGracePeriod = std::chrono::seconds(5);
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void ExecChild(char* const* argv, int logFd, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Covers a parent that died before prctl took effect, when no signal would come.
    if (getppid() != parent) _exit(127);
    dup2(logFd, STDOUT_FILENO);
    dup2(logFd, STDERR_FILENO);
    int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    execv(argv[0], argv);
    _exit(127);
}

}  // namespace

ChildProcess::~ChildProcess() { Stop(); }

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::string& logFile) {
    Stop();
    int logFd = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (logFd < 0) {
        _error = "cannot open " + logFile + ": " + std::strerror(errno);
        return false;
    }
    // Built before the fork, since allocating in the child is not async-signal-safe; the pointers
    // borrow argv's strings.
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid == 0) ExecChild(args.data(), logFd, parent);
    close(logFd);
    if (pid < 0) {
        _error = std::string("fork failed: ") + std::strerror(errno);
        return false;
    }
    _pid = pid;
    // True means only that the fork worked; a failed exec shows up later, as Running() turning
    // false.
    return true;
}

bool ChildProcess::Running() {
    if (_pid <= 0) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == 0) return true;
    // Forgotten once reaped, so Stop can't signal a reused process id.
    _pid = -1;
    return false;
}

void ChildProcess::Stop() {
    if (!Running()) return;
    kill(_pid, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + kGracePeriod;
    while (Running() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kPollInterval);
    if (Running()) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
}

}  // namespace quill::test
