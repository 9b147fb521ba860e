#pragma once

#include "core/popups/generic_ui_popup.h"
#include "slot_room/popups/data_ui_popup_tournament_reward.h"

namespace Quillamor::UIs {

// A room tournament's reward.
class UIPopupTournamentReward : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupTournamentReward> {
    QUILL_COMPONENT(UIPopupTournamentReward)
};

}  // namespace Quillamor::UIs
