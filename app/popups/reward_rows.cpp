#include <array>
#include <string>

#include "app/popups/feature_rows.h"
#include "app/popups/open_popup.h"
#include "app/popups/player_store.h"
#include "core/analytics/game_analytics.h"
#include "features/daily_rewards/ui_popup_daily_login_claim.h"
#include "features/daily_rewards/ui_popup_level_up.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mission.h"
#include "features/offers/ui_popup_piggy_bank.h"
#include "features/offers/ui_popup_revival_package.h"
#include "features/wheel/ui_popup_wheel.h"
#include "platform/data/try_parse.h"
#include "server/state/game_mgr.h"
#include "slot_room/spin_progress/data_spin_progress_wheel.h"

namespace Quillamor::App {

namespace {

using namespace Quillamor::Data::UIPopups;
using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::PlayerMgr;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::UIs::UIPopupBase;

UIPopupBase* OpenPiggyBank(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupPiggyBank>();
    if (auto* piggyBank = PlayerMgr::Find(&PlayerMgr::_playerPiggyBankHandler)) record->_piggyBankInfo = piggyBank->_piggyBankInfo;
    if (auto player = StoredPlayer()) {
        record->_playerPiggyBankAmt = player->playerPiggyBankAmt;
        record->_maxPiggyBankAmt = player->maxPiggyBankAmt;
    }
    return OpenPopup<Quillamor::UIs::UIPopupPiggyBank>(request, Prefabs(request)._popupUIPiggyPrefab, PopupHolder::System, record);
}

// The daily free spin: the inbox's wheel, the player, and the first double-up product on sale.
std::shared_ptr<DataUIPopupWheel> DailyWheelRecord() {
    auto record = std::make_shared<DataUIPopupWheel>();
    auto* inbox = PlayerMgr::Find(&PlayerMgr::_playerInboxHandler);
    if (inbox != nullptr && inbox->_inboxInfo && inbox->_inboxInfo->roulette)
        record->_rouletteInfo =
            std::shared_ptr<Quillamor::API::PlayerInboxReply::Roulette>(inbox->_inboxInfo, &*inbox->_inboxInfo->roulette);
    record->_playerInfo = StoredPlayer();
    record->mode = Quillamor::UIs::UIPopupWheel::Mode::Free;
    auto* products = GameMgr::Find(&GameMgr::_gameProductHandler);
    if (products != nullptr && products->_gameProduct && !products->_gameProduct->dbUpRoulette.empty())
        record->iAPInfo = std::shared_ptr<Quillamor::API::GameProductReply::IAPInfo>(
            products->_gameProduct, &products->_gameProduct->dbUpRoulette.front());
    return record;
}

// The wheel a full spin-progress bar awarded, in its result mode with the room theme's look.
std::shared_ptr<DataUIPopupWheel> SpinProgressWheelRecord(const Quillamor::Data::UIs::DataSpinProgressWheel& awarded) {
    auto record = std::make_shared<DataUIPopupWheel>();
    record->mode = Quillamor::UIs::UIPopupWheel::Mode::ProgressBarResult;
    record->progressBarRouletteData = awarded.progressBarRouletteData;
    record->progressBarWheelRes.img_ring_01 = awarded.img_ring_01;
    record->progressBarWheelRes.img_ring_02 = awarded.img_ring_02;
    record->progressBarWheelRes.img_center = awarded.img_center;
    return record;
}

UIPopupBase* OpenDailyWheel(PopupRequest& request) {
    auto record = std::dynamic_pointer_cast<DataUIPopupWheel>(request.data);
    if (auto awarded = std::dynamic_pointer_cast<Quillamor::Data::UIs::DataSpinProgressWheel>(request.data))
        record = SpinProgressWheelRecord(*awarded);
    if (!record) record = DailyWheelRecord();
    return OpenPopup<Quillamor::UIs::UIPopupWheel>(request, Prefabs(request)._popupUIWheelDailyPrefab, PopupHolder::System,
                                        record);
}

UIPopupBase* OpenDailyLoginClaim(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupDailyLoginClaim>();
    if (auto* daily = PlayerMgr::Find(&PlayerMgr::_playerDailyGiftHandler)) record->_dailyLoginClaimInfo = daily->_playerDailyGift;
    return OpenPopup<Quillamor::UIs::UIPopupDailyLoginClaim>(request, Prefabs(request)._popupUIDailyLoginClaimPrefab,
                                                  PopupHolder::System, record);
}

UIPopupBase* OpenMission(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupMission>();
    if (auto* missions = PlayerMgr::Find(&PlayerMgr::_playerMissionHandler)) record->_playerMissionData = missions->_playerMission;
    return OpenPopup<Quillamor::UIs::UIPopupMission>(request, Prefabs(request)._popupUIMissionPrefab, PopupHolder::System, record);
}

UIPopupBase* OpenMailBox(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupMailBox>();
    record->_selectedTab = Quillamor::UIs::UIPopupMailBox::MailBoxTab::Message;
    if (auto* inbox = PlayerMgr::Find(&PlayerMgr::_playerInboxHandler)) record->_playerInboxInfo = inbox->_inboxInfo;
    return OpenPopup<Quillamor::UIs::UIPopupMailBox>(request, Prefabs(request)._popupUIMailBoxPrefab, PopupHolder::System, record);
}

// The engine analytics hears of every level-up popup: the player, the level and the coins.
void ReportLevelUp(quill::engine::World& world) {
    auto player = StoredPlayer();
    int32_t level = 0;
    // The level is parsed from the player's record; without a player it is reported as 0, next to
    // an empty userID.
    if (player) quill::data::TryParse(player->currentLevelNumber, level);
    auto* info = PlayerMgr::Find(&PlayerMgr::_playerInfoHandler);
    GameAnalytics::Of(world).LevelUp(
        "LevelUp", {{"userID", player ? player->playerId : std::string()},
                    {"current level", int64_t{level}},
                    {"coins", info != nullptr ? info->GetCoin().ToString() : std::string("0")}});
}

UIPopupBase* OpenLevelUp(PopupRequest& request) {
    ReportLevelUp(request.handler.world());
    auto record = std::make_shared<DataUIPopupLevelUp>();
    if (auto* levels = PlayerMgr::Find(&PlayerMgr::_playerLevelUpHandler)) record->_lvUpGifts = levels->GetLvUpGifts();
    return OpenPopup<Quillamor::UIs::UIPopupLevelUp>(request, Prefabs(request)._popupUILevelUp, PopupHolder::System, record);
}

UIPopupBase* OpenRevivalPackage(PopupRequest& request) {
    return OpenPopup<Quillamor::UIs::UIPopupRevivalPackage>(request, Prefabs(request)._popupUIRevivalPackage, PopupHolder::System,
                                                 std::make_shared<DataUIPopupRevivalPackage>());
}

constexpr std::array kRows{
    PopupRowEntry{PopUpUIType::PiggyBank, OpenPiggyBank},
    PopupRowEntry{PopUpUIType::DailyWheel, OpenDailyWheel},
    PopupRowEntry{PopUpUIType::DailyLoginClaim, OpenDailyLoginClaim},
    PopupRowEntry{PopUpUIType::Mission, OpenMission},
    PopupRowEntry{PopUpUIType::MailBox, OpenMailBox},
    PopupRowEntry{PopUpUIType::LevelUp, OpenLevelUp},
    PopupRowEntry{PopUpUIType::RevivalPackage, OpenRevivalPackage},
};

}  // namespace

// The span refers to a constant array with static storage, so it stays valid after the return.
std::span<const PopupRowEntry> RewardPopupRows() { return kRows; }

}  // namespace Quillamor::App
