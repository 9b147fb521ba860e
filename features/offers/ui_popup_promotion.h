#pragma once

#include "core/popups/generic_ui_popup.h"
#include "core/popups/pop_up_ui_type.h"
#include "server/state/data_ui_popup_promotion.h"

namespace Quillamor::UIs {

// A promotion's picture with a confirm button that leads to the promotion's target.
class UIPopupPromotion : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupPromotion> {
    QUILL_COMPONENT(UIPopupPromotion)
public:
    using PromotionInfo = Quillamor::Data::UIPopups::DataUIPopupPromotion::PromotionInfo;

    // The popup the promotion's `redirectPageCode` names; `None` (-1) when the code is empty, not a
    // number or no popup type.
    static Quillamor::Mgrs::PopUpUIType checkRedirectPageType(const PromotionInfo& info);
};

}  // namespace Quillamor::UIs
