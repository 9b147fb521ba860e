#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace quill::test {

// A program run as a child of the test process, its output going to a log file. The child is
// told to end when the test process dies (so a crashed test leaves no server behind), and is
// ended when this object goes.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] with the arguments; false (and the reason in Error()) when it cannot.
    bool Start(const std::vector<std::string>& argv, const std::string& logFile);
    // Asks the child to end, then forces it after a grace period.
    void Stop();
    // Whether the child still runs (reaps it when it has ended).
    bool Running();
    const std::string& Error() const { return _error; }

private:
    pid_t _pid = -1;
    std::string _error;
};

}  // namespace quill::test
