#include "slot_room/spin_progress/ui_in_game_room_spin_progress_base_progress_bar_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"
#include "server/requests/social/api_put_redeem_spin_progress_gift.h"
#include "slot_room/spin_progress/data_spin_progress_wheel.h"
#include "slot_room/spin_progress/place_at.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Mgrs::DebugMsgCategory;

std::shared_ptr<SceneSlotConfig> RoomTheme() {
    auto* source = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>();
    return source != nullptr ? source->RoomTheme() : nullptr;
}

// The theme's centre picture for a VIP level, when the level is a number naming an entry.
SceneSlotConfig::Sprite CentreFor(const SceneSlotConfig& theme, const std::string& vipLvNum) {
    int32_t level = -1;
    if (!quill::data::TryParse(vipLvNum, level) || level < 0 || static_cast<size_t>(level) >= theme.rotateContentList.size())
        return nullptr;
    return theme.rotateContentList[static_cast<size_t>(level)];
}

}  // namespace

void UIInGameRoomSpinProgress_BaseProgressBarHandler::Awake() { Quillamor::Frameworks::Provide<Quillamor::API::ISpinProgressWheelSource>(this); }

// The flying items of landed progress symbols need a collector of their kind here.
void UIInGameRoomSpinProgress_BaseProgressBarHandler::Start() {
    resCollector = gameObject()->GetComponent<Quillamor::Effects::ResourceCollectorBase>();
    if (resCollector) return;
    auto* collector = dynamic_cast<Quillamor::Effects::ResourceCollectorBase*>(
        gameObject()->AddComponent(world().registry().Create(Quillamor::Effects::kResourceCollectorType)));
    if (collector == nullptr) {
        Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::UI, "The spin-progress bar has no collector for its flying items");
        return;
    }
    collector->SetType(GameResourceType::ProgressBar);
    resCollector = collector;
}

void UIInGameRoomSpinProgress_BaseProgressBarHandler::Init(std::shared_ptr<PlayerData> player) {
    for (const auto& handler : _progressbarFeatureHandler)
        if (handler) handler->Init(player);
    const float progress = UIInGameRoomSpinProgressBar_BaseFeatureHandler::ParseSpinProgress(player.get());
    if (progress < kFullProgress) {
        RearmFullBarRun();
        return;
    }
    if (_isFullBarRunStarted) return;
    _isFullBarRunStarted = true;
    StartRoutine(playCompleteAnimation());
}

quill::engine::Routine UIInGameRoomSpinProgress_BaseProgressBarHandler::playCompleteAnimation() {
    PlayFullFx();
    co_await quill::engine::NextFrame{};
    RedeemGift();
}

void UIInGameRoomSpinProgress_BaseProgressBarHandler::PlayFullFx() {
    if (!fullFxPos) return;
    for (const auto& prefab : progressBarFullFxList) {
        if (!prefab) continue;
        quill::engine::GameObject* fx = world().Instantiate(*prefab, fullFxPos->parent());
        PlaceAt(*fx, fullFxPos->position());
        fx->transform().localScale = {1, 1, 1};
        fx->SetActive(false);
        fx->SetActive(true);
        world().Destroy(fx, kFullFxSeconds);
    }
}

void UIInGameRoomSpinProgress_BaseProgressBarHandler::RedeemGift() {
    auto* mgr = Quillamor::Mgrs::APIMgr::instance();
    using Quillamor::API::APIPutRedeemSpinProgressGift;
    APIPutRedeemSpinProgressGift* redeem =
        mgr != nullptr ? APIPutRedeemSpinProgressGift::Template(mgr->_apiMethods._apiPutRedeemSpinProgressGift) : nullptr;
    if (redeem == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::ServerAPI, "No spin-progress gift request to redeem the full bar with");
        RearmFullBarRun();
        return;
    }
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = true;
    request->_successCBWithData += quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Method(this, &UIInGameRoomSpinProgress_BaseProgressBarHandler::createWheel);
    request->_cancelCB += quill::engine::Callback<>::Method(this, &UIInGameRoomSpinProgress_BaseProgressBarHandler::RearmFullBarRun);
    APIPutRedeemSpinProgressGift::PrepareAPI(redeem, request);
}

void UIInGameRoomSpinProgress_BaseProgressBarHandler::createWheel(std::shared_ptr<Quillamor::Data::DataNode> data) {
    auto wheel = std::dynamic_pointer_cast<Quillamor::API::PlayerInboxReply::RouletteList>(std::move(data));
    auto* uiMgr = Quillamor::Mgrs::UIMgr::instance();
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = uiMgr != nullptr ? uiMgr->_uiPopupHandler.Get() : nullptr;
    if (wheel == nullptr || popups == nullptr) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI, wheel == nullptr ? "The spin-progress gift brought no wheel"
                                                                             : "No popup handler to show the spin-progress wheel");
        return;
    }
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::DailyWheel, {}, ProgressBarWheelRecord(std::move(wheel)), 0, false, true);
}

std::shared_ptr<Quillamor::Data::DataNode> UIInGameRoomSpinProgress_BaseProgressBarHandler::ProgressBarWheelRecord(
    std::shared_ptr<Quillamor::API::PlayerInboxReply::RouletteList> wheel) {
    auto record = std::make_shared<Quillamor::Data::UIs::DataSpinProgressWheel>();
    if (std::shared_ptr<SceneSlotConfig> theme = RoomTheme()) {
        record->img_ring_01 = theme->bound_1;
        record->img_ring_02 = theme->bound_2;
        if (wheel != nullptr) record->img_center = CentreFor(*theme, wheel->vipLvNum);
    }
    record->progressBarRouletteData = std::move(wheel);
    return record;
}

void UIInGameRoomSpinProgress_BaseProgressBarHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_progressbarFeatureHandler", _progressbarFeatureHandler);
    v("resCollector", resCollector);
    v("progressBarFullFxList", progressBarFullFxList);
    v("fullFxPos", fullFxPos);
}

}  // namespace Quillamor::UIs
