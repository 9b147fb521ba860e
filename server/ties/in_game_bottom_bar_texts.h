#pragma once

#include "platform/ui/text.h"
#include "server/ties/counting_number_text.h"

namespace Quillamor::UIs {

// Provided by the slot room's lines-and-bet handler (Frameworks::Provide), beside what a spin
// bets (`ISpinBetSource`): the in-room bottom bar in the overlay layer writes the room's lines,
// bet per line, total bet and the spin's total win through it.
class IInGameBottomBarTexts {
public:
    virtual ~IInGameBottomBarTexts() = default;
    virtual void UpdateLineCount(quill::ui::Text& text) const = 0;
    virtual void UpdateBetAmount(quill::ui::Text& text) const = 0;
    virtual void UpdateTotalBet(quill::ui::Text& text) const = 0;
    // The spin's total win, or the free-spin total during a free spin, counted up to.
    virtual void UpdateTotalWin(Quillamor::Mgrs::CountingNumberText& counter) const = 0;
};

}  // namespace Quillamor::UIs
