#pragma once

#include <string>
#include <string_view>

namespace quill::sdk {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

// What the device reports about itself (the login-time analytics event sends these).
struct DeviceInfo {
    DeviceType type = DeviceType::Unknown;
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorFrequencyMHz = 0;  // 0 when unknown
    int graphicsMemoryMB = 0;       // 0 when unknown
    int systemMemoryMB = 0;         // 0 when unknown
};

// The device and application services the game uses. The game sees only this interface; each
// platform (and the local stand-in) implements it.
class Device {
public:
    virtual ~Device() = default;

    // Stable across launches on this device. It is the device login's credential: never log it.
    virtual const std::string& UniqueIdentifier() const = 0;
    virtual const DeviceInfo& Info() const = 0;

    // Whether the screen is kept from dimming and sleeping while the game runs.
    virtual void SetNeverSleep(bool neverSleep) = 0;
    virtual bool NeverSleep() const = 0;

    // Whether the device has a network it could reach the internet through (it says nothing of
    // whether a given host answers).
    virtual bool NetworkReachable() const = 0;

    // Opens a web page or store page in the system's browser. Only absolute http and https URLs
    // are opened; anything else is refused (false) and logged.
    virtual bool OpenURL(std::string_view url) = 0;

    // Asks the application to end; the frame loop ends once it sees the request.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

// Whether `url` is an absolute http or https URL with a host and no blanks or control characters.
bool IsWebURL(std::string_view url);

// Whether `url` is such a URL with the https scheme: the only kind the game hands to the outside.
bool IsHttpsURL(std::string_view url);

}  // namespace quill::sdk
