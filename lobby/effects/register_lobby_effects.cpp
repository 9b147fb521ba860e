#include "lobby/effects/register_lobby_effects.h"

#include "core/framework/register_game_components.h"
#include "lobby/effects/resource_collect_manager.h"
#include "lobby/effects/resource_collector.h"
#include "lobby/effects/resource_creator.h"
#include "lobby/effects/resource_object.h"

namespace Quillamor::UIs {

void RegisterLobbyEffectComponents(quill::engine::World& world) {
    RegisterGameComponents<ResourceCollectManager, ResourceCollector, ResourceCreator, ResourceObject>(world);
}

}  // namespace Quillamor::UIs
