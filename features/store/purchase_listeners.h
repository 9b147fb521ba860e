#pragma once

#include "features/store/my_iap_button.h"

namespace Quillamor::UIs {

// Adds a selling popup's two purchase handlers to the button's events.
template <class Popup>
void ListenToPurchases(MyIAPButton& button, Popup* popup) {
    button.onPurchaseComplete += quill::engine::Callback<const quill::sdk::Product&>::Method(popup, &Popup::onPurchaseComplete);
    button.onPurchaseFailed +=
        quill::engine::Callback<const quill::sdk::Product*, quill::sdk::PurchaseFailureReason>::Method(popup, &Popup::onPurchaseFailed);
}

}  // namespace Quillamor::UIs
