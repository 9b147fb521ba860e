#pragma once

namespace Quillamor::Task {
class Task;
}

// What giving up a call on the "Network Lost" alert needs from the subsystems above the request
// framework. Each is provided by the component that owns it (Frameworks::Provide); while none is,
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
    virtual Task::Task* CreateGoToMainViewTask() = 0;
};

// Cancel's sign-out: the saved login mode becomes Unknown, Facebook logs out, and the task
// manager gets the queue "On Click FB logout Btn" that goes back to the main view.
void SignOutAfterNetworkLost();

}  // namespace Quillamor::API
