#pragma once

// What giving up a call on the "Network Lost" alert (`SignOutAfterNetworkLost`) needs from the
// subsystems above the server layer, provided by the component that owns it (Frameworks::Provide);
// while none is, that step is left out with a console warning.
namespace Quillamor::API {

// Provided by the Facebook manager: logs the player out of the Facebook SDK.
class IFacebookLogOut {
public:
    virtual ~IFacebookLogOut() = default;
    virtual void LogOutFacebook() = 0;
};

}  // namespace Quillamor::API
