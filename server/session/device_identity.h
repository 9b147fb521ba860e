#pragma once

#include <string>

#include "platform/engine/component.h"
#include "server/ties/identity_sources.h"

namespace Quillamor::Mgrs {

// The device login's identity, read from the world's device service (`GameDevice`); empty while
// there is none.
class DeviceIdentity : public quill::engine::Component, public Quillamor::API::IDeviceIdentitySource {
    QUILL_COMPONENT(DeviceIdentity)
public:
    std::string DeviceUniqueIdentifier() const override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Mgrs
