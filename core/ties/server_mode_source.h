#pragma once

#include <string_view>

namespace Quillamor::Mgrs {

// The server set the game talks to. The server-mode manager names it as its nested
// `ServerModeMgr::ServerMode`; it lives here so that core (the build label) can read it.
enum class ServerMode {
    DEV = 0,
    AWSUAT = 1,
    AWSPROD = 2,
    OWNPROD = 3,
    UAT = 4,
};

// The enum name ("AWSUAT"); empty for a value outside the enum.
std::string_view ServerModeName(ServerMode mode);

// Provided by the server-mode manager (Frameworks::Provide): the mode chosen for this run.
class IServerModeSource {
public:
    virtual ~IServerModeSource() = default;
    virtual ServerMode currentServerMode() const = 0;
};

}  // namespace Quillamor::Mgrs
