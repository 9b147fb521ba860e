#pragma once

#include <memory>

#include "platform/engine/world.h"
#include "platform/net/http_client.h"

namespace Quillamor {

// The HTTP client game code sends through: one per world (`GameHttp::Of(world).client()`), stepped
// in the Deliveries phase and destroyed after every object, so a component may still cancel its
// requests when it goes. The start-up code (or a test) gives it its settings with Use before the
// first request; until then it has the defaults.
class GameHttp {
public:
    explicit GameHttp(quill::engine::World& world);
    ~GameHttp();
    GameHttp(const GameHttp&) = delete;
    GameHttp& operator=(const GameHttp&) = delete;

    static GameHttp& Of(quill::engine::World& world);

    quill::net::HttpClient& client() { return *_client; }
    // Replaces the client with one of these settings; requests still pending are dropped.
    void Use(quill::net::HttpSettings settings);

private:
    quill::engine::World& _world;
    std::unique_ptr<quill::net::HttpClient> _client;
};

}  // namespace Quillamor
