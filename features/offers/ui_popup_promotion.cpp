#include "features/offers/ui_popup_promotion.h"

#include <cstdint>

#include "platform/data/try_parse.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::PopUpUIType;

PopUpUIType UIPopupPromotion::checkRedirectPageType(const PromotionInfo& info) {
    int32_t code = 0;
    if (!quill::data::TryParse(info.redirectPageCode, code) || !Quillamor::Mgrs::IsPopUpUIType(code)) return PopUpUIType::None;
    return static_cast<PopUpUIType>(code);
}

}  // namespace Quillamor::UIs
