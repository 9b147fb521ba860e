#include "lobby/room_entry/task_ui_overlay_bar_on_click_back_btn.h"

#include "core/tasks/units/flow_steps.h"
#include "core/tasks/units/task_uc_change_to_lobby_bgm.h"
#include "lobby/room_entry/room_flow.h"
#include "server/requests/tasks/task_uc_api_catalogue_units.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/requests/tasks/task_uc_api_room_units.h"
#include "server/state/task_uc_preload_promotion_asset.h"

namespace {

using namespace Quillamor::Task;
using Quillamor::Data::UIs::DataUIFading;
using UIViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

}  // namespace

bool TaskUIOverlayBar_OnClickBackBtn::IsUnderWay() { return IsRoomFlowUnderWay(Quillamor::Mgrs::GameMgr::GameStage::Lobby, kQueueName); }

void TaskUIOverlayBar_OnClickBackBtn::Init() {
    TaskQueue* queue = BeginRoomFlow(Quillamor::Mgrs::GameMgr::GameStage::Lobby, kQueueName);
    if (queue == nullptr) return;
    RunRoomFlow(*queue, {GoToUIStep("Changing to Loading UI", UIViewType::UILoading),
                         TaskUC_APIGetPlayerProfile::CreateSequentialTask("API Get Player Profile"),
                         TaskUC_APIPostPlayerLeaveRoom::CreateSequentialTask("Player Leave Room"),
                         FadeStep("Fade Out", DataUIFading::UIFadingType::FadeOut, 2),
                         TaskUC_APIGetPromotionList::CreateSequentialTask("Task APIGetPromotionList"),
                         TaskUC_PreloadPromotionAsset::CreateSequentialTask("Pre-Load Promotion Assets"),
                         GoToUIStep("Changing to Lobby UI", UIViewType::UILobby),
                         LoadSceneStep("Load Scene", false),
                         TaskUC_ChangeToLobbyBGM::CreateSequentialTask("ChangeToLobbyBGM"),
                         FadeStep("Fade In", DataUIFading::UIFadingType::FadeIn, 1)});
}
