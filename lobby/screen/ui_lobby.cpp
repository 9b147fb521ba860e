#include "lobby/screen/ui_lobby.h"

#include "core/bundles/asset_bundle_mgr.h"
#include "core/debug/game_log.h"
#include "core/framework/data_float.h"
#include "core/framework/provided.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"
#include "platform/tween/ui_shortcuts.h"
#include "server/state/player_mgr.h"
#include "server/state/promotion_mgr.h"
#include "server/ties/socket_io_mode_switch.h"

namespace Quillamor::UIs {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;

constexpr const char* kStartUpPromotionId = "1";
constexpr float kDailyLoginClaimData = 1.0f;

Quillamor::Mgrs::PromotionMgr* Promotions() {
    Quillamor::Mgrs::PromotionMgr* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    if (promotions == nullptr) quill::engine::Console::Warning("UILobby: no promotion manager; no banners or promotions");
    return promotions;
}

bool DailyGiftClaimable() {
    using Quillamor::Mgrs::PlayerMgr;
    auto* daily = PlayerMgr::Find(&PlayerMgr::_playerDailyGiftHandler);
    return daily != nullptr && daily->_playerDailyGift != nullptr && !daily->_playerDailyGift->giftTypeCode.empty();
}

void SwitchChannelToLobby() {
    using Quillamor::Mgrs::ISocketIOModeSwitch;
    if (auto* channel = Quillamor::Frameworks::Provided<ISocketIOModeSwitch>()) {
        channel->SwapeMode(Quillamor::Mgrs::SocketIOChannelMode::Lobby);
        return;
    }
    quill::engine::Console::Warning("No realtime channel to switch to the lobby mode: the lobby gets no live data");
}

}  // namespace

void UILobby::Fields(quill::engine::FieldVisitor& v) {
    v("_favoritiesSlotMachineGenerator", _favoritiesSlotMachineGenerator);
    v("_normalGameSlotMachineGenerator", _normalGameSlotMachineGenerator);
    v("_basicGameSlotMachineGenerator", _basicGameSlotMachineGenerator);
    v("_imgBg", _imgBg);
    v("content", content);
    v("_scrollView", _scrollView);
    v("_adBannerHandler", _adBannerHandler);
}

void UILobby::OnEnter(std::shared_ptr<Quillamor::Data::DataNode> entered) {
    UIView::OnEnter(std::move(entered));
    SetWallpaper();
    if (quill::ui::CanvasGroup* group = content.Get()) group->SetAlpha(0);
    FadeContent(1, kContentFadeInTime, kContentFadeInDelay, quill::tween::Ease::OutCirc);
    BuildRows();
    // Entered again without an exit: one start-up is enough.
    StopRoutine(_startUp);
    _startUp = StartRoutine(StartUpRoutine());
    if (Quillamor::Mgrs::PromotionMgr* promotions = Promotions()) {
        if (_adBannerHandler) promotions->_adBannerHandler = _adBannerHandler.Get();
        promotions->initBanner();
    }
    SwitchChannelToLobby();
}

void UILobby::Exit() {
    FadeContent(0, kContentFadeOutTime, 0, quill::tween::Ease::InCirc);
    _contentFade.OnComplete(quill::engine::Callback<>::Method(this, &UILobby::BaseExit));
    // Without a content group there is nothing to fade: leave at once.
    if (content.Get() == nullptr) BaseExit();
}

void UILobby::SetWallpaper() {
    Quillamor::Mgrs::AssetBundleMgr* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
    std::shared_ptr<GameConfig> config = bundles != nullptr ? bundles->GetGameConfigAB() : nullptr;
    quill::ui::Image* wallpaper = _imgBg.Get();
    if (config != nullptr && wallpaper != nullptr) wallpaper->sprite = config->_lobbyWallpaper;
}

void UILobby::FadeContent(float alpha, float duration, float delay, quill::tween::Ease ease) {
    _contentFade.Kill();
    quill::ui::CanvasGroup* group = content.Get();
    if (group == nullptr) return;
    _contentFade = quill::tween::Fade(group, alpha, duration);
    _contentFade.SetDelay(delay).SetEase(ease);
}

void UILobby::BuildRows() {
    GameLog(DebugMsgCategory::GameInfo, "basicGameSlotMachineGenerator");
    if (UILobbySlotMachineGenerator* basic = _basicGameSlotMachineGenerator.Get()) basic->Init();
    GameLog(DebugMsgCategory::GameInfo, "_normalGameSlotMachineGenerator");
    if (UILobbySlotMachineGenerator* normal = _normalGameSlotMachineGenerator.Get()) normal->Init();
    if (UILobbyScrollView* scroll = _scrollView.Get()) scroll->FitContentToRows();
}

quill::engine::Routine UILobby::StartUpRoutine() {
    co_await quill::engine::WaitForSeconds{kStartUpPopupDelay};
    Quillamor::Mgrs::PromotionMgr* promotions = Promotions();
    const bool opened = promotions != nullptr &&
                        promotions->openPromotionPopupByID(kStartUpPromotionId, quill::engine::Callback<>::Method(this, &UILobby::checkDailyLogin));
    if (!opened) checkDailyLogin();
}

void UILobby::checkDailyLogin() {
    if (!DailyGiftClaimable()) {
        if (Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance()) ui->ToggleAllUILayerInteraction(true);
        return startPromotion();
    }
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    auto* popups = ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
    if (popups == nullptr) return startPromotion();
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::DailyLoginClaim, quill::engine::Callback<>::Method(this, &UILobby::startPromotion),
                          std::make_shared<Quillamor::Data::DataFloat>(kDailyLoginClaimData), 0, false, false);
}

void UILobby::startPromotion() {
    if (Quillamor::Mgrs::PromotionMgr* promotions = Promotions()) promotions->autoRunNextPromotion({});
}

}  // namespace Quillamor::UIs
