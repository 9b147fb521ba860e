#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/world.h"
#include "platform/sdk/local_device.h"
#include "platform/sdk/local_sdk.h"

// The services of a local run, handed to the game's service slots of `world` while this lives:
// the local device (its identifier kept in `persistentFolder`), the HTTP client verifying the game
// server with `caFile`, and the SDK stand-ins, whose Facebook Graph is the game server's
// ("<serverUrl>/graph"). Analytics events are kept, nothing is sent.
class LocalServices {
public:
    LocalServices(quill::engine::World& world, const std::filesystem::path& persistentFolder, const std::string& serverUrl,
                  const std::string& caFile);
    ~LocalServices();
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    quill::sdk::LocalDevice device;
    quill::sdk::LocalSdk sdk;

private:
    quill::engine::World& _world;
};
