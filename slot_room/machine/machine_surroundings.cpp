#include "slot_room/machine/machine_surroundings.h"

#include "core/audio/audio_mgr.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "server/state/player_mgr.h"
#include "server/state/player_mgr_player_level_up_handler.h"
#include "slot_room/theme/room_theme_source.h"

namespace Quillamor::Mgrs::Machine {

namespace {

AudioMgr_SFXHandler* Sounds() {
    AudioMgr* audio = AudioMgr::instance();
    return audio != nullptr ? audio->_sfxHandler.Get() : nullptr;
}

UIMgr_UIPopupHandler* Popups() {
    UIMgr* ui = UIMgr::instance();
    return ui != nullptr ? ui->_uiPopupHandler.Get() : nullptr;
}

UIMgr_UIViewHandler* Views() {
    UIMgr* ui = UIMgr::instance();
    return ui != nullptr ? ui->_uiViewHandler.Get() : nullptr;
}

}  // namespace

void PlaySound(SFXClipType clip) {
    if (auto* sounds = Sounds()) sounds->PlaySFX(clip);
}

void PlaySoundInLoop(SFXClipType clip) {
    if (auto* sounds = Sounds()) sounds->PlaySFXInLoop(clip);
}

void StopSoundInLoop() {
    if (auto* sounds = Sounds()) sounds->StopSFXInLoop();
}

void OpenPopup(PopUpUIType type, CB closed, std::shared_ptr<Quillamor::Data::DataNode> data) {
    if (auto* popups = Popups()) {
        popups->CreateUIPopup(type, std::move(closed), std::move(data), 0, false, false);
        return;
    }
    GameLogError(DebugMsgCategory::UI, "No popup handler to open a room popup; the spin goes on without it");
    closed();
}

bool AnyPopupOpen() {
    auto* popups = Popups();
    return popups != nullptr && popups->GetCurPopupCount() > 0;
}

void RefreshTopBar() {
    if (auto* views = Views()) views->UpdateUIOverlayLobbyTopBarText();
}

void RefreshBottomBar() {
    if (auto* views = Views()) views->UpdateUIOverlayInGameBottomBarText();
}

void EraseBottomBarTotalWin() {
    if (auto* views = Views()) views->EraseUIOverlayInGameBottomBarTotalWinText();
}

void RefreshLevelText() {
    if (auto* views = Views()) views->CustomUpdateUIOverlayLobbyLvText(-1);
}

void ToggleFreeSpinEffect(bool isOn) {
    if (auto* themes = Quillamor::Frameworks::Provided<IRoomThemeSource>()) themes->ToogleFreeSpinEffect(isOn);
}

bool HasLevelUpGifts() {
    PlayerMgr* players = PlayerMgr::instance();
    auto* levelUp = players != nullptr ? players->_playerLevelUpHandler.Get() : nullptr;
    return levelUp != nullptr && levelUp->HasLvUpGifts();
}

}  // namespace Quillamor::Mgrs::Machine
