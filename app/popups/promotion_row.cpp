#include <array>

#include "app/popups/feature_rows.h"
#include "app/popups/open_popup.h"
#include "features/offers/ui_popup_promotion.h"
#include "platform/engine/console.h"

namespace Quillamor::App {

namespace {

using Quillamor::Data::UIPopups::DataUIPopupPromotion;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::Mgrs::UIMgr_UIPopupHandler;

// A promotion that shows nothing would never report how it ended, and the auto-run that opened
// it would wait for ever: it counts as finished at once.
void ReportOpenedNothing(DataUIPopupPromotion& record, std::string_view why) {
    quill::engine::Console::Warning("Promotion " + record.info->promotionId + " opens nothing (" + std::string(why) +
                                    "); it counts as finished");
    if (record.OnPromotionFinished) record.OnPromotionFinished(record.info, record.isAutoRun);
}

// Waits, as any popup request does, until no popup shows, then opens the target; a target that
// opens nothing (one that needs a record of its caller, say) reports the promotion finished.
quill::engine::Routine OpenTargetWhenFree(UIMgr_UIPopupHandler* handler, PopUpUIType target, std::shared_ptr<DataUIPopupPromotion> record) {
    co_await quill::engine::WaitForSeconds{0};
    while (handler->HasPopup()) co_await quill::engine::EndOfFrame{};
    CB finished = [record] {
        if (record->OnPromotionFinished) record->OnPromotionFinished(record->info, record->isAutoRun);
    };
    if (handler->CreateUIPopupOperation(target, std::move(finished), nullptr) == nullptr)
        ReportOpenedNothing(*record, "its target popup opened nothing");
}

// The caller's promotion: without a picture it leads to its target (not to another promotion);
// with one it shows itself, unless it names a redirect code that leads nowhere or to a promotion.
Quillamor::UIs::UIPopupBase* OpenPromotion(PopupRequest& request) {
    auto record = std::dynamic_pointer_cast<DataUIPopupPromotion>(request.data);
    if (!record || !record->info) return nullptr;
    const PopUpUIType target = Quillamor::UIs::UIPopupPromotion::checkRedirectPageType(*record->info);
    if (record->info->urlFiles.popUpBgImg.empty()) {
        if (target == PopUpUIType::None || target == PopUpUIType::Promotion)
            ReportOpenedNothing(*record, "no picture and no popup to lead to");
        else
            request.handler.StartRoutine(OpenTargetWhenFree(&request.handler, target, record));
        return nullptr;
    }
    if (target == PopUpUIType::Promotion || (target == PopUpUIType::None && !record->info->redirectPageCode.empty())) {
        ReportOpenedNothing(*record, "its redirect code leads nowhere");
        return nullptr;
    }
    auto* popup = OpenPopup<Quillamor::UIs::UIPopupPromotion>(request, Prefabs(request)._popupUIPromotion, PopupHolder::System, record);
    if (popup == nullptr) ReportOpenedNothing(*record, "its popup could not be made");
    return popup;
}

constexpr std::array kRows{PopupRowEntry{PopUpUIType::Promotion, OpenPromotion}};

}  // namespace

std::span<const PopupRowEntry> PromotionPopupRows() { return kRows; }

}  // namespace Quillamor::App
