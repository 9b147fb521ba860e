#include "lobby/screen/lobby_screen_template.h"

#include <string_view>

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "lobby/screen/event_ui_lobby_slot_machine_btn.h"
#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"
#include "lobby/screen/ui_lobby.h"
#include "lobby/screen/ui_lobby_slot_machine_generator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {
namespace {

// Every animated part of a tile plays one of these once and goes back to rest.
constexpr std::string_view kTilePartMachine = R"({
  "defaultState": "Idle",
  "states": [
    { "name": "Idle" },
    { "name": "OnFinishDL", "clip": "OnFinishDL", "length": 0.2 },
    { "name": "OnInteract", "clip": "OnInteract", "length": 0.2 },
    { "name": "OnOpen", "clip": "OnOpen", "length": 0.2 },
    { "name": "OnClose", "clip": "OnClose", "length": 0.2 }
  ],
  "transitions": [
    { "from": "OnFinishDL", "to": "Idle", "exitTime": 1 },
    { "from": "OnInteract", "to": "Idle", "exitTime": 1 },
    { "from": "OnOpen", "to": "Idle", "exitTime": 1 },
    { "from": "OnClose", "to": "Idle", "exitTime": 1 }
  ]
})";

bool AddTilePartMachine(quill::engine::World& world) {
    std::string error;
    auto controller = quill::anim::AnimatorController::Parse("LobbyTilePart", kTilePartMachine, &error);
    if (controller == nullptr) {
        quill::engine::Console::Error("LobbyTilePart: " + error);
        return false;
    }
    world.assets().Add(std::move(controller));
    return true;
}

}  // namespace

void RegisterLobbyScreenComponents(quill::engine::World& world) {
    RegisterGameComponents<UILobby, UILobbySlotMachineGenerator, Quillamor::Events::EventUILobbySlotMachineBtn,
                           Quillamor::Events::EventUILobbySlotMachineJackpotText>(world);
}

std::shared_ptr<quill::engine::Template> LoadLobbyTemplate(quill::engine::World& world) {
    if (!AddTilePartMachine(world)) return nullptr;
    if (Quillamor::Mgrs::LoadContentTemplate(world, "UILobbySlotMachineBtn", "screens/UILobbySlotMachineBtn.template.json") == nullptr)
        return nullptr;
    return Quillamor::Mgrs::LoadContentTemplate(world, "UILobby", "screens/UILobby.template.json");
}

}  // namespace Quillamor::UIs
