#include "lobby/room_entry/task_ui_popup_select_game_level_on_click_select_level_btn.h"

#include <string>

#include "core/framework/provided.h"
#include "core/tasks/units/flow_steps.h"
#include "lobby/room_entry/room_flow.h"
#include "platform/data/try_parse.h"
#include "platform/engine/console.h"
#include "server/requests/tasks/task_uc_api_catalogue_units.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_room_units.h"
#include "server/state/game_mgr.h"
#include "server/ties/slot_interaction_set_up.h"

namespace {

using namespace Quillamor::Task;
using Quillamor::Data::UIs::DataUIFading;
using Quillamor::Mgrs::GameMgr;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

// Whether the selected room is a tournament room: its flag "true" or "false" in any case; any
// other text, or no such room, is not.
bool IsTournamentRoom() {
    const auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    if (rooms == nullptr) return false;
    const auto* room = rooms->getRoomByID(std::to_string(rooms->_selectedCasinoId), std::to_string(rooms->_selectedRoomIndex));
    bool tournament = false;
    if (room != nullptr) quill::data::TryParse(room->tournament, tournament);
    return tournament;
}

template <class Unit>
Task* TournamentStep(bool tournament, const char* label) {
    return tournament ? Unit::CreateSequentialTask(label) : nullptr;
}

void InitSlotInteraction() {
    if (auto* bets = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ISlotInteractionSetUp>()) {
        bets->InitSlotInteraction();
        return;
    }
    quill::engine::Console::Warning("On Click Select Level Btn: no lines-and-bet handler in this scene to take the room's bets");
}

}  // namespace

bool TaskUIPopupSelectGameLevel_OnClickSelectLevelBtn::IsUnderWay() { return IsRoomFlowUnderWay(Quillamor::Mgrs::GameMgr::GameStage::InGame, kQueueName); }

void TaskUIPopupSelectGameLevel_OnClickSelectLevelBtn::Init() {
    TaskQueue* queue = BeginRoomFlow(GameMgr::GameStage::InGame, kQueueName);
    if (queue == nullptr) return;
    const bool tournament = IsTournamentRoom();
    RunRoomFlow(*queue, {GoToUIStep("Changing to Loading UI", UIViewType::UILoading),
                         TournamentStep<TaskUC_APIPostPlayerEnterRoom>(tournament, "Post API Player Enter Room"),
                         TournamentStep<TaskUC_APIGetRoomTournament>(tournament, "TaskUC_APIGetRoomTournament"),
                         TaskUC_APIGetRoomThemeJackpot::CreateSequentialTask("TaskUC_APIGetRoomThemeJackpot"),
                         TaskUC_APIGetPlayerInfo::CreateSequentialTask("Task APIGetPlayerInfo"),
                         TaskUC_APIGetIconsDetail::CreateSequentialTask("Task APIGetIconsDetail"),
                         FadeStep("Fade Out", DataUIFading::UIFadingType::FadeOut, 2),
                         GoToUIStep("Changing to Empty UI", UIViewType::UIEmpty),
                         LoadSceneStep("Load Scene", true),
                         FadeStep("Fade In", DataUIFading::UIFadingType::FadeIn, 1)});
    InitSlotInteraction();
}
