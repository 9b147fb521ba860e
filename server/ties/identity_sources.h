#pragma once

#include <string>

// The identities the session requests send, each provided by the component that holds it
// (Frameworks::Provide). All of them are credentials: the requests register them with the API
// manager's log masking before they go out.
namespace Quillamor::API {

// The device's unique identifier, stable across launches: the device login's user name and
// password. Provided by the component that holds the device service.
class IDeviceIdentitySource {
public:
    virtual ~IDeviceIdentitySource() = default;
    virtual std::string DeviceUniqueIdentifier() const = 0;
};

// The access token and user name of the Facebook manager's login record; both empty before a
// Facebook sign-in.
class IFacebookLoginDataSource {
public:
    virtual ~IFacebookLoginDataSource() = default;
    virtual std::string FacebookAccessToken() const = 0;
    virtual std::string FacebookUserName() const = 0;
};

// The signed-in Apple user of the Apple login manager; empty before an Apple sign-in.
class IAppleUserSource {
public:
    virtual ~IAppleUserSource() = default;
    virtual std::string AppleIdentityToken() const = 0;
    virtual std::string AppleDisplayName() const = 0;
};

}  // namespace Quillamor::API
