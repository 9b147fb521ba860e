#pragma once

#include <optional>

#include "core/popups/generic_ui_popup.h"
#include "features/offers/data_ui_popup_revival_package.h"
#include "features/store/my_iap_button.h"
#include "platform/ui/text.h"
#include "server/records/game_product_reply.h"

namespace Quillamor::UIs {

// The coins offered to a player who is short of them for a spin: the catalogue's first revival
// product. A purchase closes the popup; a refused one leaves it for another try.
class UIPopupRevivalPackage : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupRevivalPackage> {
    QUILL_COMPONENT(UIPopupRevivalPackage)
public:
    std::optional<Quillamor::API::GameProductReply::IAPInfo> iapInfo;  // none while the catalogue has no offer
    quill::engine::Ref<MyIAPButton> iAPButton;
    quill::engine::Ref<quill::ui::Text> txt_coinAmount;

    // Without a revival offer in the catalogue the popup shows no offer: the error is logged and
    // the buy button is off.
    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupRevivalPackage> data) override;
    void onPurchaseComplete(const quill::sdk::Product& product);
    void onPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
