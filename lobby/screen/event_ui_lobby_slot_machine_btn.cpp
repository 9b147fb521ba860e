#include "lobby/screen/event_ui_lobby_slot_machine_btn.h"

#include <string>

#include "core/bundles/asset_bundle_mgr.h"
#include "core/buttons/engine_button.h"
#include "core/debug/game_log.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "server/state/game_mgr.h"
#include "server/state/parsed_or_zero.h"
#include "server/state/player_mgr.h"
#include "server/state/stores.h"

namespace Quillamor::Events {
namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::ParsedOrZero;
using quill::engine::WaitForSeconds;

Quillamor::Mgrs::GameMgr_AssetBundleInfoHandler* BundleList() { return GameMgr::Find(&GameMgr::_assetBundleInfoHandler); }

Quillamor::Mgrs::AssetBundleMgr_AssetBundleCasinoHandler* CasinoBundles() {
    Quillamor::Mgrs::AssetBundleMgr* bundles = Quillamor::Mgrs::AssetBundleMgr::instance();
    return bundles != nullptr ? bundles->_casinoABHandler.Get() : nullptr;
}

std::string LocalBundlePath(int32_t casinoId) {
    auto* list = BundleList();
    return list != nullptr ? list->GetCasinoAssetBundleLocalFullPath(casinoId) : std::string();
}

int32_t PlayerLevel() {
    auto* info = Quillamor::API::Stores::PlayerInfo();
    return info != nullptr && info->_playerInfo != nullptr ? ParsedOrZero<int32_t>(info->_playerInfo->currentLevelNumber) : 0;
}

Quillamor::Mgrs::UIMgr_UIPopupHandler* Popups() {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    return ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
}

void Show(const quill::engine::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

}  // namespace

void EventUILobbySlotMachineBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_uiIndex", _uiIndex);
    v("_casinoId", _casinoId);
    v("_btnImg", _btnImg);
    v("_btnImgAnimator", _btnImgAnimator);
    v("_debugTxt", _debugTxt);
    v("_dlIcon", _dlIcon);
    v("_dlIconAnimator", _dlIconAnimator);
    v("_lockIcon", _lockIcon);
    v("_lockImgAnimator", _lockImgAnimator);
    v("_lockAnimator", _lockAnimator);
    v("_lockShadowImg", _lockShadowImg);
    v("_progressImg", _progressImg);
    v("_progressImgAnimator", _progressImgAnimator);
    v("text_lockedLevel", text_lockedLevel);
    v("islocked", islocked);
    v("_jackpotPanel", _jackpotPanel);
    v("_jackpotTxt", _jackpotTxt);
    v("_isStartedClickBtnCoroutine", _isStartedClickBtnCoroutine);
}

// --- set-up

void EventUILobbySlotMachineBtn::Init(int32_t uiIndex, const Casino& casinoInfo) {
    _uiIndex = uiIndex;
    _casinoInfo = casinoInfo;
    _casinoId = ParsedOrZero<int32_t>(casinoInfo.casinoId);
    islocked = !CheckPlayerLevelPass(_casinoId);
    Show(_lockIcon.Get(), islocked);
    ToggleDLProgressIcon(false);
    Show(_dlIcon.Get(), !islocked && !CheckLocalCasinoAssetBundleExist(_casinoId));
    if (EventUILobbySlotMachineJackpotText* jackpot = _jackpotTxt.Get()) jackpot->Init(std::to_string(_casinoId));
    quill::ui::Image* picture = _btnImg.Get();
    SetButtonImg(picture != nullptr ? picture->sprite : nullptr);
}

bool EventUILobbySlotMachineBtn::CheckPlayerLevelPass(int32_t casinoId) {
    auto* casinos = Quillamor::API::Stores::AllCasinoNRoom();
    const Casino* casino = casinos != nullptr ? casinos->getCasinoByID(std::to_string(casinoId)) : nullptr;
    const std::string minLevel = casino != nullptr ? casino->minLevelNumber : std::string();
    if (quill::ui::Text* label = text_lockedLevel.Get()) label->text = "LEVEL " + minLevel;
    return PlayerLevel() >= ParsedOrZero<int32_t>(minLevel);
}

bool EventUILobbySlotMachineBtn::CheckLocalCasinoAssetBundleExist(int32_t casinoId) {
    auto* bundles = CasinoBundles();
    return bundles != nullptr && bundles->IsFileExist(LocalBundlePath(casinoId));
}

void EventUILobbySlotMachineBtn::ToggleDLProgressIcon(bool isOn) { Show(_progressImg.Get(), isOn); }

void EventUILobbySlotMachineBtn::SetButtonImg(std::shared_ptr<quill::ui::Sprite> sprite) {
    for (quill::ui::Image* image : {_btnImg.Get(), _progressImg.Get(), _lockShadowImg.Get()})
        if (image != nullptr) image->sprite = sprite;
}

void EventUILobbySlotMachineBtn::CleanUp() {
    if (EventUILobbySlotMachineJackpotText* jackpot = _jackpotTxt.Get()) jackpot->CleanUp();
}

// --- taps

void EventUILobbySlotMachineBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_isStartedClickBtnCoroutine) return;
    _isStartedClickBtnCoroutine = true;
    SetInteractable(false);
    if (islocked) {
        StartRoutine(LockedRoutine());
    } else if (CheckLocalCasinoAssetBundleExist(_casinoId)) {
        StartRoutine(ReadyRoutine());
    } else {
        StartRoutine(DownloadRoutine());
    }
}

quill::engine::Routine EventUILobbySlotMachineBtn::LockedRoutine() {
    PlayState(_btnImgAnimator.Get(), "OnFinishDL");
    co_await WaitForSeconds{0.2f};
    PlayState(_lockImgAnimator.Get(), "OnInteract");
    co_await WaitForSeconds{0.2f};
    PlayState(_lockAnimator.Get(), "OnOpen");
    co_await WaitForSeconds{2.5f};
    ResetBtnOnClickVariableNStatus();
}

quill::engine::Routine EventUILobbySlotMachineBtn::ReadyRoutine() {
    PlayState(_btnImgAnimator.Get(), "OnFinishDL");
    co_await WaitForSeconds{0.2f};
    OpenSelectGameLevelPopup();
    ResetBtnOnClickVariableNStatus();
}

quill::engine::Routine EventUILobbySlotMachineBtn::DownloadRoutine() {
    PlayState(_dlIconAnimator.Get(), "OnClose");
    co_await WaitForSeconds{0.2f};
    // The icon's closing ends hidden; the cover takes its place.
    Show(_dlIcon.Get(), false);
    ToggleDLProgressIcon(true);
    if (quill::ui::Image* cover = _progressImg.Get()) cover->SetFillAmount(1);
    PlayState(_progressImgAnimator.Get(), "OnOpen");
    co_await WaitForSeconds{0.2f};
    StartDownload();
}

void EventUILobbySlotMachineBtn::StartDownload() {
    auto* list = BundleList();
    const std::string relativePath = list != nullptr ? list->GetCasinoAssetBundleRelativePath(_casinoId) : std::string();
    const std::string localPath = LocalBundlePath(_casinoId);
    GameLog(DebugMsgCategory::AssetBundle, "relativePath : " + relativePath);
    GameLog(DebugMsgCategory::AssetBundle, "loadFullPath : " + localPath);
    _isFinishingDownload = false;
    auto* bundles = CasinoBundles();
    Quillamor::Mgrs::AssetBundleDownloadLimit limit{
        .maxAttempts = kDownloadAttempts, .onGiveUp = quill::engine::Callback<>::Method(this, &EventUILobbySlotMachineBtn::OnDownloadGaveUp)};
    const bool started = bundles != nullptr && !relativePath.empty() && !localPath.empty() &&
                         bundles->GetAssetBundle(relativePath, localPath,
                                                 quill::engine::Callback<float, bool>::Method(this, &EventUILobbySlotMachineBtn::UpdateDLProgress),
                                                 std::move(limit));
    if (started) return;
    // Nothing will report back: the tile would wait for ever.
    Quillamor::Mgrs::GameLogError(DebugMsgCategory::AssetBundle, "The bundle of casino " + std::to_string(_casinoId) + " could not be requested");
    OnDownloadGaveUp();
}

void EventUILobbySlotMachineBtn::OnDownloadGaveUp() {
    GameLog(DebugMsgCategory::AssetBundle, "Casino " + std::to_string(_casinoId) + " download failed; tap to try again");
    PlayState(_progressImgAnimator.Get(), "OnClose");
    ToggleDLProgressIcon(false);
    Show(_dlIcon.Get(), true);
    ResetBtnOnClickVariableNStatus();
}

void EventUILobbySlotMachineBtn::UpdateDLProgress(float dlProgress, bool isDone) {
    if (quill::ui::Image* cover = _progressImg.Get()) cover->SetFillAmount(1 - dlProgress);
    if (dlProgress < 1 || !isDone || _isFinishingDownload) return;
    _isFinishingDownload = true;
    StartRoutine(FinishDownloadRoutine());
}

quill::engine::Routine EventUILobbySlotMachineBtn::FinishDownloadRoutine() {
    co_await WaitForSeconds{0.1f};
    PlayState(_progressImgAnimator.Get(), "OnClose");
    PlayState(_btnImgAnimator.Get(), "OnFinishDL");
    co_await WaitForSeconds{0.5f};
    ToggleDLProgressIcon(false);
    if (CheckLocalCasinoAssetBundleExist(_casinoId)) {
        Show(_dlIcon.Get(), false);
        if (MayOpenRoomChoiceNow()) OpenSelectGameLevelPopup();
    } else {
        Show(_dlIcon.Get(), true);
    }
    ResetBtnOnClickVariableNStatus();
}

bool EventUILobbySlotMachineBtn::MayOpenRoomChoiceNow() {
    Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = Popups();
    if (popups == nullptr || popups->GetCurPopupCount() != 0) return false;
    GameMgr* game = GameMgr::instance();
    if (game == nullptr || game->currentStge() != GameMgr::GameStage::Lobby) return false;
    auto* scene = GameMgr::Find(&GameMgr::_switchSceneUpdateHandler);
    if (scene == nullptr || !scene->IsInLobby()) return false;
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    auto* views = ui->_uiViewHandler.Get();
    return views != nullptr && views->currentViewType() == Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UILobby;
}

void EventUILobbySlotMachineBtn::OpenSelectGameLevelPopup() {
    if (auto* casinos = Quillamor::API::Stores::AllCasinoNRoom()) casinos->_selectedCasinoId = ParsedOrZero<int32_t>(_casinoInfo.casinoId);
    if (Quillamor::Mgrs::UIMgr_UIPopupHandler* popups = Popups())
        popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::SelectGameLevel, {}, nullptr, 0, false, false);
}

void EventUILobbySlotMachineBtn::ResetBtnOnClickVariableNStatus() {
    _isStartedClickBtnCoroutine = false;
    SetInteractable(true);
}

void EventUILobbySlotMachineBtn::SetInteractable(bool interactable) {
    if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = interactable;
}

void EventUILobbySlotMachineBtn::PlayState(quill::anim::Animator* animator, const char* state) {
    if (animator != nullptr) animator->Play(state);
}

}  // namespace Quillamor::Events
