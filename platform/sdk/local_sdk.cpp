#include "platform/sdk/local_sdk.h"

namespace quill::sdk {
namespace {

std::unique_ptr<net::HttpClient> GraphClient(const engine::World& world, const FacebookStandInSettings& settings) {
    if (settings.graphBaseUrl.empty()) return nullptr;
    net::HttpSettings http;
    http.caFile = settings.caFile;
    return std::make_unique<net::HttpClient>(world.clock(), http);
}

}  // namespace

// Members are built in declaration order, so GraphClient reads settings.facebook before the next
// initialiser moves it away.
LocalSdk::LocalSdk(engine::World& world, LocalSdkSettings settings)
    : _world(world),
      _deliveries(world.clock()),
      _graphHttp(GraphClient(world, settings.facebook)),
      _facebook(_deliveries, std::move(settings.facebook), _graphHttp.get()),
      _apple(_deliveries, std::move(settings.apple)),
      _store(_deliveries, std::move(settings.store)),
      _analytics(_deliveries),
      _keyboard(_deliveries) {
    _world.AddSystem(engine::FramePhase::Deliveries, &_deliveries);
    if (_graphHttp) _world.AddSystem(engine::FramePhase::Deliveries, _graphHttp.get());
}

LocalSdk::~LocalSdk() {
    // Runs before the members are destroyed, so the world is not left with pointers to dead
    // systems.
    _world.RemoveSystem(&_deliveries);
    if (_graphHttp) _world.RemoveSystem(_graphHttp.get());
}

}  // namespace quill::sdk
