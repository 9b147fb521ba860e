#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdk/device.h"

namespace quill::sdk {

// The device of a desktop or headless run. The identifier is random, made once and kept in
// "device_id" (owner-only permissions) in the given folder; the screen switch and opened URLs are
// recorded for tests instead of reaching a display or a browser.
class LocalDevice final : public Device {
public:
    explicit LocalDevice(const std::filesystem::path& persistentFolder);

    const std::string& UniqueIdentifier() const override { return _identifier; }
    const DeviceInfo& Info() const override { return _info; }
    void SetNeverSleep(bool neverSleep) override { _neverSleep = neverSleep; }
    bool NeverSleep() const override { return _neverSleep; }
    bool NetworkReachable() const override { return _networkReachable; }
    // A local run has its network; tests switch it off.
    void SetNetworkReachable(bool reachable) { _networkReachable = reachable; }
    bool OpenURL(std::string_view url) override;
    void Quit() override;
    bool QuitRequested() const override { return _quitRequested; }

    // The last URL that OpenURL accepted.
    const std::optional<std::string>& LastOpenedURL() const { return _lastOpenedURL; }

    static constexpr std::string_view kIdentifierFile = "device_id";

private:
    std::string _identifier;
    DeviceInfo _info;
    bool _neverSleep = false;
    bool _quitRequested = false;
    bool _networkReachable = true;
    std::optional<std::string> _lastOpenedURL;
};

}  // namespace quill::sdk
