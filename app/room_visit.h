#pragma once

#include <string>
#include <vector>

#include "core/framework/callbacks.h"
#include "core/tasks/task.h"
#include "lobby/popups/ui_popup_select_game_level.h"
#include "lobby/room_entry/event_ui_overlay_bar_back_btn.h"
#include "lobby/screen/event_ui_lobby_slot_machine_btn.h"
#include "platform/engine/handles.h"
#include "platform/engine/world.h"

// The steps of a visit to a room that the headless run and the tests drive from the lobby, as the
// player's taps would, through the game's own stores, popups and buttons.
namespace RoomVisit {

// The first casino of the casino list becomes the chosen one, as its tile would choose it; false
// without a list.
bool ChooseFirstCasino();
// Fetches the chosen casino's bundle into the cache as its tile does; `onProgress` hears (p, false)
// while it downloads and (1, true) once it is there. False when nothing could be asked.
bool FetchChosenCasinoBundle(CBWithFloatNBool onProgress);
// The first casino tile of the lobby the player's level opens (the basic row first), or null.
Quillamor::Events::EventUILobbySlotMachineBtn* FirstUnlockedTile(quill::engine::World& world);
// Asks the popup handler for the room choice of the chosen casino, as the tile does.
void OpenRoomChoice();
// The room choice on screen, or null.
Quillamor::UIs::UIPopupSelectGameLevel* ShownRoomChoice();
// Its room buttons in room order.
std::vector<Quillamor::Events::EventUIPopupSelectGameLevelBtn*> RoomButtons(const Quillamor::UIs::UIPopupSelectGameLevel& popup);
// The top bar's back button, shown or not; null without one.
Quillamor::Events::EventUIOverlayBarBackBtn* BackButton(quill::engine::World& world);
// The labels of the running queue named `name` as handed over, and a watch on its last task: the
// flow has ended once that reads null or done (no such queue runs: none, and null).
std::vector<std::string> QueueLabels(quill::engine::World& world, const std::string& name, quill::engine::Ref<Quillamor::Task::Task>& last);
bool Ended(const quill::engine::Ref<Quillamor::Task::Task>& last);
// The room scene is loaded and its machine set up.
bool InRoom(quill::engine::World& world);
// Coins fly to the top bar's coin box and the gain's amount text rises beside it.
bool CoinsFlyWithTheirAmount(quill::engine::World& world);

}  // namespace RoomVisit
