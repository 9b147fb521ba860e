#pragma once

#include <string>

#include "tests/support/child_process.h"

namespace quill::test {

// A virtual X display (Xvfb) for tests that open windows: started on a free display number,
// waited for until it takes connections, pointed to by $DISPLAY for this process, and stopped
// when this object goes (the old $DISPLAY put back).
class VirtualDisplay {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // False, with the reason in Error(), when Xvfb is missing or does not come up.
    bool Start(int width = 1920, int height = 1080);
    const std::string& name() const { return _name; }
    const std::string& Error() const { return _error; }

private:
    ChildProcess _server;
    std::string _name;
    std::string _error;
    std::string _previous;
    bool _hadPrevious = false;
};

}  // namespace quill::test
