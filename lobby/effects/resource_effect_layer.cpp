#include "lobby/effects/resource_effect_layer.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/popups/content_template.h"
#include "lobby/effects/register_lobby_effects.h"
#include "lobby/effects/resource_collect_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

using quill::engine::GameObject;
using quill::engine::World;

namespace {

// The collector the overlay bar's template puts at `path`, or null with a line.
ResourceCollector* CollectorAt(GameObject* overlayBar, const char* path) {
    GameObject* place = overlayBar != nullptr ? overlayBar->Find(path) : nullptr;
    auto* collector = place != nullptr ? place->GetComponent<ResourceCollector>() : nullptr;
    if (collector == nullptr)
        Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string("No collector at ") + path);
    return collector;
}

}  // namespace

namespace Quillamor::UIs {

ResourceCollectManager* BuildResourceEffectLayer(World& world, GameObject* layer, GameObject* overlayBar) {
    RegisterLobbyEffectComponents(world);
    auto description = Mgrs::LoadContentTemplate(world, "ResourceEffect", "screens/ResourceEffect.template.json");
    GameObject* effect = description != nullptr ? world.Instantiate(*description, layer) : nullptr;
    auto* manager = effect != nullptr ? effect->GetComponentInChildren<ResourceCollectManager>() : nullptr;
    if (manager == nullptr) return nullptr;
    // The displays live in the overlay bar's own template, so they are joined here.
    manager->coinsCollector = CollectorAt(overlayBar, "TopBar/Strip/Coins");
    manager->freeWheelCollector = CollectorAt(overlayBar, "BottomBar/Strip/LuckyWheelBtn");
    manager->piggyBankCollector = CollectorAt(overlayBar, "TopBar/Strip/PiggyBtn");
    return manager;
}

}  // namespace Quillamor::UIs
