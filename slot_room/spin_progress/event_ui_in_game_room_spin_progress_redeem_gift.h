#pragma once

#include "core/buttons/event_game_button.h"

namespace Quillamor::Events {

// The bar's gift button: a click is the base button's (log, sound, listeners) and nothing more.
class Event_UIInGameRoomSpinProgress_RedeemGift : public EventGameButton {
    QUILL_COMPONENT(Event_UIInGameRoomSpinProgress_RedeemGift)
};

}  // namespace Quillamor::Events
