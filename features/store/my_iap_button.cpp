#include "features/store/my_iap_button.h"

#include "core/debug/game_log.h"
#include "features/store/my_iap_button_manager.h"
#include "features/store/purchase_event_log.h"
#include "features/store/store_flag.h"
#include "features/store/store_sdk.h"
#include "features/store/store_slot.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"

using Quillamor::Mgrs::DebugMsgCategory;
using quill::sdk::RuntimePlatform;

void MyIAPButton::Fields(quill::engine::FieldVisitor& v) {
    UIPopupStore_CoinsTab_BaseCoinItemPrefab::Fields(v);
    v("buttonType", buttonType);
    v("consumePurchase", consumePurchase);
    v("titleText", titleText);
    v("descriptionText", descriptionText);
    v("priceText", priceText);
    v("_priceCurrecnyTxt", _priceCurrecnyTxt);
    v("_vipPtTxt", _vipPtTxt);
    v("_hotSellImg", _hotSellImg);
    v("_bestValueImg", _bestValueImg);
}

void MyIAPButton::Init(const Quillamor::API::GameProductReply::IAPInfo& info) {
    iapInfo = info;
    if (!_tapBound) {
        if (auto* button = GetComponent<quill::ui::Button>()) {
            button->onClick += quill::engine::Callback<>::Method(this, &MyIAPButton::OnClick);
            _tapBound = true;
        } else {
            quill::engine::Console::Error("MyIAPButton on " + gameObject()->name() + " has no Button to tap");
        }
    }
    if (buttonType == ButtonType::Purchase) {
        if (productId().empty()) quill::engine::Console::Warning("IAPButton productId is empty");
        MyIAPButtonManager* mgr = MyIAPButtonManager::Instance();
        if (mgr == nullptr || !mgr->HasProductInCatalog(productId()))
            quill::engine::Console::Warning("The product catalog has no product with the ID \"" + productId() + "\"");
    }
    UpdateText();
}

void MyIAPButton::OnClick() {
    if (buttonType == ButtonType::Purchase) {
        PurchaseProduct();
    } else {
        Restore();
    }
}

void MyIAPButton::OnEnable() {
    if (buttonType != ButtonType::Purchase) return;
    if (MyIAPButtonManager* mgr = MyIAPButtonManager::Instance()) mgr->AddButton(this);
    // A button placed before its screen binds it has nothing to show yet: Init shows it.
    if (iapInfo) UpdateText();
}

void MyIAPButton::OnDisable() {
    if (buttonType != ButtonType::Purchase) return;
    if (MyIAPButtonManager* mgr = MyIAPButtonManager::Existing()) mgr->RemoveButton(this);
}

void MyIAPButton::UpdateText() {
    if (buttonType != ButtonType::Purchase) return;
    MyIAPButtonManager* mgr = MyIAPButtonManager::Instance();
    std::optional<quill::sdk::Product> product = mgr != nullptr ? mgr->GetProduct(productId()) : std::nullopt;
    if (!product) {
        Quillamor::Mgrs::GameLogError(DebugMsgCategory::UI,
                                      "---------------------------------------------------Product data is null, Destory this Game Object");
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Quillamor::UIs::SetLabel(titleText, iapInfo->name);
    Quillamor::UIs::SetLabel(descriptionText, product->metadata.localizedDescription);
    Quillamor::UIs::SetLabel(priceText, product->metadata.localizedPriceString);
    Quillamor::UIs::SetLabel(_vipPtTxt, "+" + iapInfo->vpAmount + " VIP POINTS");
    Quillamor::UIs::ShowBadge(_hotSellImg, Quillamor::UIs::IsTrueFlag(iapInfo->hotSelling));
    Quillamor::UIs::ShowBadge(_bestValueImg, Quillamor::UIs::IsTrueFlag(iapInfo->adminChoice));
}

void MyIAPButton::PurchaseProduct() {
    if (!enabled()) return;
    Quillamor::Mgrs::GameLog(DebugMsgCategory::IAP, "IAPButton.PurchaseProduct() with product ID: " + productId());
    if (MyIAPButtonManager* mgr = MyIAPButtonManager::Instance()) mgr->InitiatePurchase(productId());
}

void MyIAPButton::Restore() {
    quill::sdk::PurchaseClient* client = quill::engine::World::HasCurrent() ? Quillamor::StoreSdk::Of(world()).client() : nullptr;
    if (client == nullptr) {
        quill::engine::Console::Error("Restore failed: there is no purchase client");
        return;
    }
    const quill::sdk::StorePlatform platform = client->Platform();
    switch (platform.runtime) {
        case RuntimePlatform::WSAPlayerX86:
        case RuntimePlatform::WSAPlayerX64:
        case RuntimePlatform::WSAPlayerARM:
            client->RestoreTransactions({});
            return;
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::tvOS:
            client->RestoreTransactions(quill::engine::Callback<bool>::Method(this, &MyIAPButton::OnTransactionsRestored));
            return;
        case RuntimePlatform::Android:
            if (platform.androidStore == quill::sdk::AndroidStore::SamsungApps) {
                client->RestoreTransactions(quill::engine::Callback<bool>::Method(this, &MyIAPButton::OnTransactionsRestored));
                return;
            }
            if (platform.androidStore == quill::sdk::AndroidStore::CloudMoolah) {
                client->RestoreTransactionsByIdState(quill::engine::Callback<quill::sdk::RestoreTransactionIDState>::Bound(
                    this, [this](quill::sdk::RestoreTransactionIDState state) {
                        OnTransactionsRestored(state != quill::sdk::RestoreTransactionIDState::RestoreFailed &&
                                               state != quill::sdk::RestoreTransactionIDState::NotKnown);
                    }));
                return;
            }
            break;
        default:
            break;
    }
    quill::engine::Console::Warning(std::string(quill::sdk::NameOf(platform.runtime)) +
                                    " is not a supported platform for the Codeless IAP restore button");
}

void MyIAPButton::OnTransactionsRestored(bool success) {
    quill::engine::Console::Info(std::string("Transactions restored: ") + (success ? "True" : "False"));
}

quill::sdk::PurchaseProcessingResult MyIAPButton::ProcessPurchase(const quill::sdk::Product& purchase) {
    LogPurchaseReceived("IAPButton", purchase, quill::sdk::PurchaseProcessingResult::Pending);
    return quill::sdk::PurchaseProcessingResult::Pending;
}

void MyIAPButton::OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) {
    LogPurchaseFailed("IAPButton", product, reason);
    onPurchaseFailed(product, reason);
}
