#include "lobby/overlay_bar/ui_overlay_bar_in_game_bottom_bar_pictures.h"

#include <memory>
#include <string>
#include <string_view>

#include "core/popups/plain_pictures.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {
namespace {

// No art ships yet: the looks tell apart by colour, deep blue for the normal bar and violet for
// free spins, the console a shade lighter than its bar.
constexpr Quillamor::Mgrs::PlainPicture kPictures[] = {
    {"ingame_bar_bg_normal", 0xFF211A3Du},     {"ingame_bar_bg_free_spin", 0xFF4B1F6Eu},
    {"ingame_console_normal", 0xFF2E2A5Cu},    {"ingame_console_free_spin", 0xFF7A3FC4u},
    {"ingame_console_shine", 0x66FFF1B8u},     {"ingame_bar_effect_normal", 0xFF3C6FD0u},
    {"ingame_bar_effect_free_spin", 0xFFF2C14Eu}, {"ingame_prop_count_down_bg", 0xCC0E0B1Eu},
};

// The console's glow while free spins run: one looping state the console's animator plays.
constexpr std::string_view kConsoleMachine = R"({
  "defaultState": "Shine",
  "states": [ { "name": "Shine", "clip": "Shine", "length": 1, "loop": true } ],
  "transitions": []
})";

}  // namespace

void AddInGameBottomBarContent(quill::engine::World& world) {
    Quillamor::Mgrs::AddPlainPictures(world, kPictures);
    quill::anim::AddMachineTo(world, "InGameConsoleFreeSpin", kConsoleMachine);
}

}  // namespace Quillamor::UIs
