#include "lobby/room_entry/register_room_entry_components.h"

#include "core/framework/register_game_components.h"
#include "lobby/room_entry/event_ui_overlay_bar_back_btn.h"

namespace Quillamor::UIs {

void RegisterRoomEntryComponents(quill::engine::World& world) {
    RegisterGameComponents<Quillamor::Events::EventUIOverlayBarBackBtn>(world);
}

}  // namespace Quillamor::UIs
