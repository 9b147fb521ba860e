#pragma once

namespace Quillamor::Task {
class Task;
}

// What giving up a call on the "Network Lost" alert (`SignOutAfterNetworkLost`) needs from the
// subsystems above the server layer. Each is provided by the component that owns it (Frameworks::Provide); while none is,
// that step is left out with a console warning.
namespace Quillamor::API {

// Provided by the Facebook manager: logs the player out of the Facebook SDK.
class IFacebookLogOut {
public:
    virtual ~IFacebookLogOut() = default;
    virtual void LogOutFacebook() = 0;
};

// Provided by the core task units: a new "Task Go To UI" unit that opens the main view, of task
// type Sequential.
class IGoToMainViewTaskSource {
public:
    virtual ~IGoToMainViewTaskSource() = default;
    virtual Quillamor::Task::Task* CreateGoToMainViewTask() = 0;
};

}  // namespace Quillamor::API
