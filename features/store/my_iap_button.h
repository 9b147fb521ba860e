#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/store/my_iap_events.h"
#include "features/store/ui_popup_store_coins_tab_base_coin_item_prefab.h"
#include "platform/sdk/purchase_client.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The purchase button every selling screen places, bound to one catalogue product (`Init`). A
// Purchase button shows the product while it is enabled and the store knows it, starts its
// purchase when tapped, and raises `onPurchaseComplete` once the game server has accepted the
// store receipt, or `onPurchaseFailed` when the store refuses. Screens block purchases by
// disabling the component. A Restore button asks the store for earlier transactions.
class MyIAPButton : public Quillamor::UIs::UIPopupStore_CoinsTab_BaseCoinItemPrefab {
    QUILL_COMPONENT(MyIAPButton)
public:
    enum class ButtonType : int32_t { Purchase = 0, Restore = 1 };

    std::optional<Quillamor::API::GameProductReply::IAPInfo> iapInfo;
    ButtonType buttonType = ButtonType::Purchase;
    // Editor data kept for the screens' templates. Whatever it says, the store's transaction is
    // closed only once the game server has accepted the receipt: a purchase closed before that
    // would be lost with its receipt if the server never heard of it.
    bool consumePurchase = true;
    PurchaseCompleteEvent onPurchaseComplete;
    PurchaseFailedEvent onPurchaseFailed;
    quill::engine::Ref<quill::ui::Text> titleText;        // each label may be unset
    quill::engine::Ref<quill::ui::Text> descriptionText;
    quill::engine::Ref<quill::ui::Text> priceText;
    quill::engine::Ref<quill::ui::Text> _priceCurrecnyTxt;  // not filled: the price text carries the currency
    quill::engine::Ref<quill::ui::Text> _vipPtTxt;
    quill::engine::Ref<quill::ui::Image> _hotSellImg;
    quill::engine::Ref<quill::ui::Image> _bestValueImg;

    // The product's store id, empty without a record.
    std::string productId() const { return iapInfo ? iapInfo->id : ""; }

    // Binds the product and the tap. However often it is called, one tap starts one purchase.
    void Init(const Quillamor::API::GameProductReply::IAPInfo& info) override;
    // Shows the store's texts for the product, or hides the button when the store has none.
    void UpdateText();
    void PurchaseProduct();
    void Restore();
    // The button's part in a delivered purchase: logged; always left open with the store until
    // the game server has accepted it.
    quill::sdk::PurchaseProcessingResult ProcessPurchase(const quill::sdk::Product& purchase);
    void OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);
    void OnTransactionsRestored(bool success);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    bool _tapBound = false;
};
