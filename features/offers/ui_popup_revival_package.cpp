#include "features/offers/ui_popup_revival_package.h"

#include "core/debug/game_log.h"
#include "features/offers/offer_amounts.h"
#include "features/store/purchase_listeners.h"
#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::DebugMsgCategory;

void UIPopupRevivalPackage::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupRevivalPackage> data) {
    GenericUIPopup::OnEnter(std::move(data));
    auto* catalogue = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_gameProductHandler);
    if (catalogue == nullptr || !catalogue->_gameProduct || catalogue->_gameProduct->renew.empty()) {
        iapInfo.reset();
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::IAP, "RevivalPackage has no product: the catalogue lists no renew offer");
        if (iAPButton) iAPButton->SetEnabled(false);
        if (txt_coinAmount) txt_coinAmount->text = "0";
        return;
    }
    iapInfo = catalogue->_gameProduct->renew.front();
    if (iAPButton) {
        iAPButton->Init(*iapInfo);
        ListenToPurchases(*iAPButton.Get(), this);
    }
    ShowAmount(txt_coinAmount, iapInfo->assetAmount);
}

void UIPopupRevivalPackage::onPurchaseComplete(const quill::sdk::Product& product) {
    Quillamor::Mgrs::GameLog(DebugMsgCategory::IAP, "RevivalPackage IAP success, product: " + product.id);
    OnExit();
}

void UIPopupRevivalPackage::onPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) {
    // The store's transaction id is the order's key at the server and stays out of the log, as the
    // purchase flow keeps it out: the line names the product instead.
    const std::string productId = product != nullptr ? product->id : "";
    Quillamor::Mgrs::GameLog(DebugMsgCategory::IAP, "RevivalPackage IAP fail, product: " + productId + " \nReason: " +
                                                        std::string(quill::sdk::NameOf(reason)));
}

void UIPopupRevivalPackage::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("iAPButton", iAPButton);
    v("txt_coinAmount", txt_coinAmount);
}

}  // namespace Quillamor::UIs
