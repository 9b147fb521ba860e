#include "lobby/screen/lobby_screen_template.h"

#include <string_view>

#include "core/framework/register_game_components.h"
#include "core/popups/content_template.h"
#include "core/popups/plain_pictures.h"
#include "lobby/screen/event_ui_lobby_ad_short_cut_btn.h"
#include "lobby/screen/event_ui_lobby_slot_machine_btn.h"
#include "lobby/screen/event_show_ui_popup_msg_button.h"
#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"
#include "lobby/screen/lobby_banner_show_clip.h"
#include "lobby/screen/ui_lobby.h"
#include "lobby/screen/ui_lobby_ad_banner_handler.h"
#include "lobby/screen/scroll_border_fade.h"
#include "lobby/screen/ui_lobby_scroll_view.h"
#include "lobby/screen/ui_lobby_slot_machine_generator.h"
#include "lobby/widgets/wave.h"
#include "platform/anim/animation_system.h"
#include "platform/anim/animator_controller.h"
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

// An arrow at the end of the rows rests where its last state left it.
constexpr std::string_view kScrollBorderMachine = R"({
  "defaultState": "Shown",
  "states": [
    { "name": "Shown" },
    { "name": "OnEnter", "length": 0.25, "behaviours": [ "ScrollBorderFade" ] },
    { "name": "OnExit", "length": 0.25, "behaviours": [ "ScrollBorderFade" ] }
  ]
})";

// The top banner slot rests in "OnEnter"; "OnShow" brings a new banner in and cross-fades back to
// rest under the transition the carousel watches for.
constexpr std::string_view kBannerMachine = R"({
  "defaultState": "OnEnter",
  "states": [
    { "name": "OnEnter" },
    { "name": "OnShow", "clip": "OnShow", "length": 0.5, "behaviours": [ "LobbyBannerShowClip" ] }
  ],
  "transitions": [
    { "from": "OnShow", "to": "OnEnter", "exitTime": 1, "duration": 0.25 }
  ]
})";


// No art ships yet: the light sweep is a faint white band.
constexpr Quillamor::Mgrs::PlainPicture kLobbyPictures[] = {{"lobby_light_sweep", 0x2EFFFFFFu}};

}  // namespace

void RegisterLobbyScreenComponents(quill::engine::World& world) {
    RegisterGameComponents<UILobby, UILobbySlotMachineGenerator, UILobbyScrollView, UILobbyScrollViewBorder,
                           Quillamor::Events::EventUILobbySlotMachineBtn, Quillamor::Events::EventUILobbySlotMachineJackpotText,
                           Quillamor::Events::EventShowUIPopupMsgButton, UILobbyAdBannerHandler, Quillamor::Events::EventUILobbyADShortCutBtn,
                           Wave>(world);
    quill::anim::Animation(world).behaviours().Register<ScrollBorderFade>();
    quill::anim::Animation(world).behaviours().Register<LobbyBannerShowClip>();
}

std::shared_ptr<quill::engine::Template> LoadLobbyTemplate(quill::engine::World& world) {
    Quillamor::Mgrs::AddPlainPictures(world, kLobbyPictures);
    if (!quill::anim::AddMachineTo(world, "LobbyTilePart", kTilePartMachine) || !quill::anim::AddMachineTo(world, "LobbyScrollBorder", kScrollBorderMachine) ||
        !quill::anim::AddMachineTo(world, "LobbyADBanner", kBannerMachine))
        return nullptr;
    if (Quillamor::Mgrs::LoadContentTemplate(world, "UILobbySlotMachineBtn", "screens/UILobbySlotMachineBtn.template.json") == nullptr)
        return nullptr;
    return Quillamor::Mgrs::LoadContentTemplate(world, "UILobby", "screens/UILobby.template.json");
}

}  // namespace Quillamor::UIs
