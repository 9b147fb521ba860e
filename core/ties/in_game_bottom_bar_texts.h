#pragma once

#include "platform/ui/text.h"

namespace Quillamor::UIs {

// Provided by the slot room's lines-and-bet handler (Frameworks::Provide): the in-room bottom bar
// in the overlay layer writes the room's lines, bet per line and total bet through it.
class IInGameBottomBarTexts {
public:
    virtual ~IInGameBottomBarTexts() = default;
    virtual void UpdateLineCount(quill::ui::Text& text) const = 0;
    virtual void UpdateBetAmount(quill::ui::Text& text) const = 0;
    virtual void UpdateTotalBet(quill::ui::Text& text) const = 0;
};

}  // namespace Quillamor::UIs
