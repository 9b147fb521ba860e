#include <array>

#include "app/popups/feature_rows.h"
#include "app/popups/open_popup.h"
#include "features/offers/ui_popup_promotion.h"

namespace Quillamor::App {

namespace {

using Quillamor::Data::UIPopups::DataUIPopupPromotion;
using Quillamor::Mgrs::PopUpUIType;

// A promotion without its own picture opens the popup it leads to; closing that reports the
// promotion finished.
void OpenPromotionTarget(PopupRequest& request, PopUpUIType target, std::shared_ptr<DataUIPopupPromotion> record) {
    CB finished = [record] {
        if (record->OnPromotionFinished) record->OnPromotionFinished(record->info, record->isAutoRun);
    };
    request.handler.CreateUIPopup(target, std::move(finished), nullptr, 0, false, false);
}

// The caller's promotion: without a picture it leads to its target (not to another promotion);
// with one it shows itself, unless it names a redirect code that leads nowhere or to a promotion.
Quillamor::UIs::UIPopupBase* OpenPromotion(PopupRequest& request) {
    auto record = std::dynamic_pointer_cast<DataUIPopupPromotion>(request.data);
    if (!record || !record->info) return nullptr;
    const PopUpUIType target = Quillamor::UIs::UIPopupPromotion::checkRedirectPageType(*record->info);
    if (record->info->urlFiles.popUpBgImg.empty()) {
        if (target != PopUpUIType::None && target != PopUpUIType::Promotion)
            OpenPromotionTarget(request, target, record);
        return nullptr;
    }
    if (target == PopUpUIType::Promotion || (target == PopUpUIType::None && !record->info->redirectPageCode.empty()))
        return nullptr;
    return OpenPopup<Quillamor::UIs::UIPopupPromotion>(request, Prefabs(request)._popupUIPromotion, PopupHolder::System, record);
}

constexpr std::array kRows{PopupRowEntry{PopUpUIType::Promotion, OpenPromotion}};

}  // namespace

std::span<const PopupRowEntry> PromotionPopupRows() { return kRows; }

}  // namespace Quillamor::App
