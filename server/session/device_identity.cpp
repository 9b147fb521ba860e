#include "server/session/device_identity.h"

#include "core/device/game_device.h"
#include "core/framework/provided.h"

namespace Quillamor::Mgrs {

void DeviceIdentity::Awake() { Quillamor::Frameworks::Provide<Quillamor::API::IDeviceIdentitySource>(this); }

std::string DeviceIdentity::DeviceUniqueIdentifier() const {
    const quill::sdk::Device* device = GameDevice::Of(world()).device();
    return device != nullptr ? device->UniqueIdentifier() : std::string();
}

}  // namespace Quillamor::Mgrs
