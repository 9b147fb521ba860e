#pragma once

#include "platform/engine/world.h"
#include "platform/sdk/device.h"

namespace Quillamor {

// The device service game code asks to keep the screen on, open a web page or quit: one per
// world (`GameDevice::Of(world)`). Start-up (or a test) hands it the service with Use, and clears
// it with Use(nullptr) before the service goes; without one, `device()` is null.
class GameDevice {
public:
    static GameDevice& Of(quill::engine::World& world) { return world.Service<GameDevice>(); }

    void Use(quill::sdk::Device* device) { _device = device; }
    quill::sdk::Device* device() const { return _device; }

private:
    quill::sdk::Device* _device = nullptr;
};

}  // namespace Quillamor
