#include "platform/sdk/local_sdk.h"

namespace quill::sdk {

LocalSdk::LocalSdk(engine::World& world, LocalSdkSettings settings)
    : _world(world),
      _deliveries(world.clock()),
      _facebook(_deliveries, std::move(settings.facebook)),
      _apple(_deliveries, std::move(settings.apple)),
      _store(_deliveries, std::move(settings.store)),
      _analytics(_deliveries),
      _keyboard(_deliveries) {
    _world.AddSystem(engine::FramePhase::Deliveries, &_deliveries);
}

LocalSdk::~LocalSdk() { _world.RemoveSystem(&_deliveries); }

}  // namespace quill::sdk
