#pragma once

#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_ranking_benefit.h"

namespace Quillamor::UIs {

// What each weekly rank wins of the mega jackpot.
class UIPopupRankingBenefit : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupRankingBenefit> {
    QUILL_COMPONENT(UIPopupRankingBenefit)
};

}  // namespace Quillamor::UIs
