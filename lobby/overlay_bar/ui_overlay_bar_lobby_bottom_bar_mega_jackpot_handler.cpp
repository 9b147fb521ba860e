#include "lobby/overlay_bar/ui_overlay_bar_lobby_bottom_bar_mega_jackpot_handler.h"

#include <cmath>
#include <cstdio>

#include "lobby/widgets/mega_jackpot_observation.h"
#include "platform/data/try_parse.h"

namespace {

using quill::data::Decimal;

// The store writes amounts of 10^15 and more in scientific notation ("9.8765432109876543E+19"),
// which a decimal does not read; such a text is read as the number it writes, in whole units, so
// a big jackpot does not show as 0. Anything else that does not parse is 0.
Decimal AmountOf(const std::string& text) {
    Decimal amount;
    if (quill::data::TryParse(text, amount)) return amount;
    double number = 0;
    if (!quill::data::TryParse(text, number) || !(std::fabs(number) < 1e28)) return Decimal();
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.0f", number);
    return Decimal::Parse(digits).value_or(Decimal());
}

}  // namespace

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::OnEnable() { Quillamor::UIs::AddMegaJackpotObserver(Observer(), _isAddedCB); }

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::Start() { Quillamor::UIs::AddMegaJackpotObserver(Observer(), _isAddedCB); }

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::OnDisable() { Quillamor::UIs::RemoveMegaJackpotObserver(Observer(), _isAddedCB); }

void UIOverlayBar_LobbyBottomBar_MegaJackpotHandler::UpdateMegaJackpotAmtText(std::string megaJackpotAmtStr) {
    if (MegaJackpotCounter* shown = counter.Get()) shown->setValue(AmountOf(megaJackpotAmtStr));
}
