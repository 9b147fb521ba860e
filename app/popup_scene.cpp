#include "app/popup_scene.h"

#include <memory>

#include "app/popups/ui_popup_factory.h"
#include "app/popups/weekly_jackpot_result_opener.h"
#include "core/popups/alert_template.h"
#include "core/popups/content_template.h"
#include "core/popups/popup_handler.h"
#include "core/popups/register_popups.h"
#include "core/ui/ui_mgr.h"
#include "features/boosters/register_boosters_components.h"
#include "features/daily_rewards/register_daily_rewards_components.h"
#include "features/inbox/register_inbox_components.h"
#include "features/offers/register_offers_components.h"
#include "features/profile/register_profile_components.h"
#include "features/social/register_social_components.h"
#include "features/store/register_store_components.h"
#include "features/store/store_popup_parts.h"
#include "features/wheel/register_wheel_components.h"
#include "lobby/effects/register_lobby_effects.h"
#include "lobby/popups/register_lobby_popups.h"
#include "lobby/widgets/register_lobby_widgets.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "slot_room/popups/register_slot_room_popups.h"

namespace {

using Quillamor::Mgrs::PopupUIPrefabContainer;

// Ties a slot in the prefab container to the class whose template fills it. The slot is a pointer
// to member, so the table can be a compile-time constant that exists before there is a container.
struct PopupTemplateFile {
    PopupUIPrefabContainer::Prefab PopupUIPrefabContainer::*field;
    const char* popupClass;  // the template is content/popups/<class>.template.json
};

// Every popup class but the alert, whose pictures come with it (`LoadAlertTemplate`).
constexpr PopupTemplateFile kPopupTemplates[] = {
    {&PopupUIPrefabContainer::_popupUIMsgPrefab, "UIPopupMsg"},
    {&PopupUIPrefabContainer::_popupUIProfilePrefab, "UIPopupProfile"},
    {&PopupUIPrefabContainer::_popupUIPiggyPrefab, "UIPopupPiggyBank"},
    {&PopupUIPrefabContainer::_popupUISelectGameLevelPrefab, "UIPopupSelectGameLevel"},
    {&PopupUIPrefabContainer::_popupUIWinEffectPrefab, "UIPopupWinEffect"},
    {&PopupUIPrefabContainer::_popupUIWheelDailyPrefab, "UIPopupWheel"},
    {&PopupUIPrefabContainer::_popupUIStorePrefab, "UIPopupStore"},
    {&PopupUIPrefabContainer::_popupUIStoreDealPrefab, "UIPopupStoreDeal"},
    {&PopupUIPrefabContainer::_popupUIPayTablePrefab, "UIPopupPayTable"},
    {&PopupUIPrefabContainer::_popupUIPropsPrefab, "UIPopupProps"},
    {&PopupUIPrefabContainer::_popupUIDailyLoginClaimPrefab, "UIPopupDailyLoginClaim"},
    {&PopupUIPrefabContainer::_popupUIFreeSpinPrefab, "UIPopupFreeSpin"},
    {&PopupUIPrefabContainer::_popupUIMissionPrefab, "UIPopupMission"},
    {&PopupUIPrefabContainer::_popupUIFriendPrefab, "UIPopupFriend"},
    {&PopupUIPrefabContainer::_popupUIFriendDetail, "UIPopupFriendDetail"},
    {&PopupUIPrefabContainer::_popupUIRankingPrefab, "UIPopupRanking"},
    {&PopupUIPrefabContainer::_popupUIMailBoxPrefab, "UIPopupMailBox"},
    {&PopupUIPrefabContainer::_popupUIStore_VIPTab_VIPBenefit, "UIPopupStore_VIPTab_VIPBenefit"},
    {&PopupUIPrefabContainer::_popupUIRankingBenefit, "UIPopupRankingBenefit"},
    {&PopupUIPrefabContainer::_popupUITop5Players, "UIPopupTop5Players"},
    {&PopupUIPrefabContainer::_popupUIFBBindFailWarning, "UIPopupFBBindFailWarning"},
    {&PopupUIPrefabContainer::_popupUILevelUp, "UIPopupLevelUp"},
    {&PopupUIPrefabContainer::_popupUIRevivalPackage, "UIPopupRevivalPackage"},
    {&PopupUIPrefabContainer::_popupUIThemeJackpot, "UIPopupThemeJackpot"},
    {&PopupUIPrefabContainer::_popupUIBonusTitle, "UIPopupBonusTitle"},
    {&PopupUIPrefabContainer::_popupUIBonusResult, "UIPopupBonusResult"},
    {&PopupUIPrefabContainer::_popupUIFreeSpinResult, "UIPopupFreeSpinResult"},
    {&PopupUIPrefabContainer::_popupUIPromotion, "UIPopupPromotion"},
    {&PopupUIPrefabContainer::_popUIWeeklyJackpotResult, "UIPopupWeeklyJackpot"},
    {&PopupUIPrefabContainer::_popupTournamentReward, "UIPopupTournamentReward"},
};

void RegisterPopupTypes(quill::engine::World& world) {
    Quillamor::UIs::RegisterPopupComponents(world);
    Quillamor::UIs::RegisterSlotRoomPopupComponents(world);
    Quillamor::UIs::RegisterLobbyPopupComponents(world);
    Quillamor::UIs::RegisterLobbyWidgetComponents(world);
    Quillamor::UIs::RegisterLobbyEffectComponents(world);  // the claim buttons' flying-icon sources
    Quillamor::UIs::RegisterStoreComponents(world);
    Quillamor::UIs::RegisterBoosterComponents(world);
    Quillamor::UIs::RegisterDailyRewardComponents(world);
    Quillamor::UIs::RegisterInboxComponents(world);
    Quillamor::UIs::RegisterOfferComponents(world);
    Quillamor::UIs::RegisterWheelComponents(world);
    Quillamor::UIs::RegisterProfileComponents(world);
    Quillamor::UIs::RegisterSocialComponents(world);
}

void LoadPopupTemplates(quill::engine::World& world, PopupUIPrefabContainer& container) {
    container._popupUIErrorPrefab = Quillamor::Mgrs::LoadAlertTemplate(world);
    Quillamor::UIs::LoadStorePopupParts(world);
    for (const PopupTemplateFile& file : kPopupTemplates)
        container.*file.field = Quillamor::Mgrs::LoadContentTemplate(
            world, file.popupClass, std::string("popups/") + file.popupClass + ".template.json");
}

}  // namespace

void BuildPopupHandler(Quillamor::Mgrs::UIMgr& uiMgr, quill::engine::GameObject* inGameHolder,
                       quill::engine::GameObject* systemHolder) {
    quill::engine::World& world = uiMgr.world();
    RegisterPopupTypes(world);
    auto* popups = uiMgr.gameObject()->AddComponent<Quillamor::Mgrs::UIMgr_UIPopupHandler>();
    uiMgr._uiPopupHandler = popups;
    popups->_popupUIInGameHolder = inGameHolder;
    popups->_popupUISystemHolder = systemHolder;
    LoadPopupTemplates(world, popups->_popupUIPrefabContainer);
    uiMgr.gameObject()->AddComponent<Quillamor::App::UIPopupFactory>();
    uiMgr.gameObject()->AddComponent<Quillamor::App::WeeklyJackpotResultOpener>();
}
