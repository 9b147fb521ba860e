/*
 * Owns a world's HTTP client and keeps it entered among the world's systems for as long as it
 * lives.
 */
#include "core/net/game_http.h"

namespace Quillamor {

GameHttp::GameHttp(quill::engine::World& world) : _world(world) { Use({}); }

GameHttp::~GameHttp() { _world.RemoveSystem(_client.get()); }

GameHttp& GameHttp::Of(quill::engine::World& world) { return world.Service<GameHttp>(); }

void GameHttp::Use(quill::net::HttpSettings settings) {
    // The world holds a plain pointer, so the old client must leave it before the assignment below
    // destroys that client.
    if (_client != nullptr) _world.RemoveSystem(_client.get());
    _client = std::make_unique<quill::net::HttpClient>(_world.clock(), std::move(settings));
    _world.AddSystem(quill::engine::FramePhase::Deliveries, _client.get());
}

}  // namespace Quillamor
