#include "lobby/overlay_bar/ui_overlay_bar_lobby_bottom_bar_mega_jackpot_handler.h"

#include "lobby/widgets/decimal_text.h"
#include "lobby/widgets/mega_jackpot_observation.h"

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::OnEnable() { Quillamor::UIs::AddMegaJackpotObserver(Observer(), _isAddedCB); }

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::Start() { Quillamor::UIs::AddMegaJackpotObserver(Observer(), _isAddedCB); }

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::OnDisable() { Quillamor::UIs::RemoveMegaJackpotObserver(Observer(), _isAddedCB); }

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::UpdateMegaJackpotAmtText(std::string megaJackpotAmtStr) {
    if (MegaJackpotCounter* shown = counter.Get()) shown->setValue(DecimalOrZero(megaJackpotAmtStr));
}
