#include "features/store/my_iap_button_manager.h"

#include <algorithm>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "features/store/my_iap_button.h"
#include "features/store/my_iap_listener.h"
#include "features/store/store_sdk.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/sdk/purchase_receipt.h"
#include "server/api/api_mgr.h"
#include "server/requests/store/api_post_android_inapp_purchase.h"
#include "server/requests/store/api_post_ios_inapp_purchase.h"
#include "server/state/player_mgr.h"

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;
using Quillamor::Mgrs::GameLogError;
using quill::sdk::PurchaseProcessingResult;

// The purchase client holds its listener weakly; this one lives as long as the manager.
class MyIAPButtonManager::ClientListener final : public quill::sdk::PurchaseListener {
public:
    explicit ClientListener(MyIAPButtonManager* mgr) : _mgr(mgr) {}
    void OnInitialized() override { _mgr->OnInitialized(); }
    void OnInitializeFailed(quill::sdk::InitializationFailureReason reason) override { _mgr->OnInitializeFailed(reason); }
    PurchaseProcessingResult ProcessPurchase(const quill::sdk::Product& purchase) override { return _mgr->ProcessPurchase(purchase); }
    void OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) override {
        _mgr->OnPurchaseFailed(product, reason);
    }

private:
    MyIAPButtonManager* _mgr;
};

namespace {

quill::sdk::PurchaseClient* ClientOf(quill::engine::World& world) { return Quillamor::StoreSdk::Of(world).client(); }

int FacebookFriendCount() {
    auto* players = Quillamor::Mgrs::PlayerMgr::instance();
    auto* info = players != nullptr ? players->_playerInfoHandler.Get() : nullptr;
    return info != nullptr ? static_cast<int>(info->FbFriendIDs.size()) : 0;
}

}  // namespace

MyIAPButtonManager* MyIAPButtonManager::Existing() {
    if (!quill::engine::World::HasCurrent()) return nullptr;
    return dynamic_cast<MyIAPButtonManager*>(quill::engine::World::Current().FindSingleton(typeid(MyIAPButtonManager)));
}

MyIAPButtonManager* MyIAPButtonManager::Instance() {
    if (auto* mgr = Existing()) return mgr;
    if (!quill::engine::World::HasCurrent()) return nullptr;
    return quill::engine::World::Current().CreateObject("MyIAPButtonManager")->AddComponent<MyIAPButtonManager>();
}

void MyIAPButtonManager::Awake() {
    world().SetSingleton(typeid(MyIAPButtonManager), this);
    Quillamor::Frameworks::Provide<Quillamor::Mgrs::IGameProductReceiver>(this);
    _clientListener = std::make_shared<ClientListener>(this);
}

void MyIAPButtonManager::OnDestroy() { _clientListener.reset(); }

// --------------------------------------------------------------- catalogue and initialisation

void MyIAPButtonManager::initWithData(std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> productInfo) {
    _productInfo = std::move(productInfo);
    quill::sdk::PurchaseClient* client = ClientOf(world());
    if (client == nullptr) {
        quill::engine::Console::Error("Purchasing cannot start: there is no purchase client");
        return;
    }
    client->SetSimulatedStoreMode(quill::sdk::SimulatedStoreMode::StandardUser);
    ProductDefinitions builder;
    DefineProducts(builder);
    client->Initialize(std::move(builder.consumables), _clientListener);
}

void MyIAPButtonManager::DefineProducts(ProductDefinitions& builder) {
    if (_productInfo == nullptr) return;
    const auto& c = *_productInfo;
    for (const auto* list : {&c.chip, &c.propsExp, &c.vip, &c.lvup, &c.dbUpRoulette, &c.propsReward, &c.renew, &c.festival, &c.special,
                             &c.first, &c.piggyBank})
        for (const auto& info : *list) builder.AddProduct(info.id);
}

void MyIAPButtonManager::OnInitialized() {
    _initialized = true;
    // A button that hides itself leaves the list meanwhile.
    const std::vector<quill::engine::Ref<MyIAPButton>> shown = activeButtons;
    for (const auto& button : shown)
        if (button) button->UpdateText();
}

void MyIAPButtonManager::OnInitializeFailed(quill::sdk::InitializationFailureReason reason) {
    quill::engine::Console::Error("Purchasing failed to initialize. Reason: " + std::string(quill::sdk::NameOf(reason)));
}

quill::sdk::PurchaseClient* MyIAPButtonManager::StoreController() const { return _initialized ? ClientOf(world()) : nullptr; }

std::optional<quill::sdk::Product> MyIAPButtonManager::GetProduct(const std::string& productID) const {
    quill::sdk::PurchaseClient* client = StoreController();
    if (client == nullptr || productID.empty()) return std::nullopt;
    return client->FindProduct(productID);
}

// --------------------------------------------------------------- buttons and listener

void MyIAPButtonManager::AddButton(MyIAPButton* button) {
    if (std::find(activeButtons.begin(), activeButtons.end(), quill::engine::Ref<MyIAPButton>(button)) == activeButtons.end())
        activeButtons.emplace_back(button);
}

void MyIAPButtonManager::RemoveButton(MyIAPButton* button) {
    std::erase_if(activeButtons, [button](const quill::engine::Ref<MyIAPButton>& b) { return !b || b.Get() == button; });
}

void MyIAPButtonManager::AddListener(MyIAPListener* listener) {
    if (m_Listener)
        quill::engine::Console::Warning(
            "There is more than one active IAPListener. Only the most recent IAPListener will receive purchase events.");
    m_Listener = listener;
}

void MyIAPButtonManager::RemoveListener(MyIAPListener* listener) {
    if (m_Listener.Get() == listener) m_Listener = nullptr;
}

MyIAPButton* MyIAPButtonManager::FirstActiveButton(const std::string& productID) const {
    for (const auto& button : activeButtons)
        if (button && button->productId() == productID) return button.Get();
    return nullptr;
}

// --------------------------------------------------------------- purchases

void MyIAPButtonManager::InitiatePurchase(const std::string& productID) {
    if (quill::sdk::PurchaseClient* client = StoreController()) {
        GameLog(DebugMsgCategory::IAP, "Try to buy item: " + productID + " --------------------------------*********");
        client->InitiatePurchase(productID);
        return;
    }
    quill::engine::Console::Error("Purchase failed because Purchasing was not initialized correctly");
    const std::vector<quill::engine::Ref<MyIAPButton>> shown = activeButtons;
    for (const auto& button : shown)
        if (button && button->productId() == productID) button->OnPurchaseFailed(nullptr, quill::sdk::PurchaseFailureReason::PurchasingUnavailable);
}

PurchaseProcessingResult MyIAPButtonManager::ProcessPurchase(const quill::sdk::Product& purchase) {
    quill::engine::Console::Info("Purchase OK 2: " + purchase.id);
    auto data = std::make_shared<ConfirmPendingPurchaseData>();
    data->product = purchase;
    data->btn_iap = FirstActiveButton(purchase.id);
    if (!data->btn_iap) data->listener = m_Listener;
    if (data->btn_iap) {
        data->btn_iap->ProcessPurchase(purchase);
    } else if (data->listener) {
        data->listener->ProcessPurchase(purchase);
    } else {
        quill::engine::Console::Warning("Purchase not correctly processed for product \"" + purchase.id +
                                        "\". Add an active IAPButton to process this purchase, or add an IAPListener to receive any "
                                        "unhandled purchase events.");
    }
    if (!_postsInFlight.insert(purchase.transactionId).second) {
        GameLog(DebugMsgCategory::IAP, "The purchase of " + purchase.id + " is with the game server already; it is not posted again");
        return PurchaseProcessingResult::Pending;
    }
    const quill::sdk::ReceiptEnvelope envelope = quill::sdk::ReadReceiptEnvelope(purchase.receipt);
    if (envelope.store == quill::sdk::kAppleAppStore) {
        postPurchaseIOSAPI(purchase.receipt, purchase.id, data);
    } else if (envelope.store == quill::sdk::kGooglePlayStore) {
        postPurchaseAndroidAPI(purchase.receipt, purchase.id, data);
    } else {
        LeaveOpen(*data, "its receipt names no store the game server checks" + (envelope.error.empty() ? "" : " (" + envelope.error + ")"));
    }
    return PurchaseProcessingResult::Pending;
}

void MyIAPButtonManager::OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason) {
    const std::string id = product != nullptr ? product->id : "";
    if (MyIAPButton* button = FirstActiveButton(id)) {
        button->OnPurchaseFailed(product, reason);
    } else if (m_Listener) {
        m_Listener->OnPurchaseFailed(product, reason);
    } else {
        quill::engine::Console::Warning("Failed purchase not correctly handled for product \"" + id +
                                        "\". Add an active IAPButton to handle this failure, or add an IAPListener to receive any "
                                        "unhandled purchase failures.");
    }
}

// --------------------------------------------------------------- receipt posts

void MyIAPButtonManager::LeaveOpen(const ConfirmPendingPurchaseData& data, const std::string& why) {
    _postsInFlight.erase(data.product.transactionId);
    GameLogError(DebugMsgCategory::IAP, "The purchase of " + data.product.id + " is not posted: " + why +
                                            ". It stays open with the store and is posted when the store delivers it again");
}

void MyIAPButtonManager::OnReceiptPostCancelled(std::string transactionId) {
    _postsInFlight.erase(transactionId);
    GameLogError(DebugMsgCategory::IAP,
                 "The game server did not take the purchase receipt. The purchase stays open with the store and is posted when the store "
                 "delivers it again");
}

template <class Request>
void MyIAPButtonManager::SendReceipt(Request* api, std::shared_ptr<ConfirmPendingPurchaseData> data) {
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = true;
    request->data = data;
    request->_successCBWithData +=
        quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>::Method(this, &MyIAPButtonManager::ConfirmPendingPurchase);
    request->_cancelCB += quill::engine::Callback<>::Bound(this, [this, id = data->product.transactionId] { OnReceiptPostCancelled(id); });
    if (Request::PrepareAPI(api, std::move(request)) == nullptr) LeaveOpen(*data, "its request cannot be made");
}

void MyIAPButtonManager::postPurchaseAndroidAPI(const std::string& receipt, const std::string& productID,
                                                std::shared_ptr<ConfirmPendingPurchaseData> data) {
    GameLog(DebugMsgCategory::IAP, "postPurchaseAndroidAPI " + productID);
    const quill::sdk::GooglePlayReceiptFields fields = quill::sdk::ReadGooglePlayReceipt(receipt);
    if (!fields.error.empty()) return LeaveOpen(*data, "its Google Play receipt does not read (" + fields.error + ")");
    // The server is told the product apart from the token; a receipt for another product is
    // not this purchase's.
    if (fields.productId != productID) return LeaveOpen(*data, "its Google Play receipt is for another product");
    updateDBTransactionID = fields.transactionId;
    updateDBProductID = fields.productId;
    auto* mgr = Quillamor::Mgrs::APIMgr::instance();
    auto* api = mgr != nullptr ? Quillamor::API::APIPostAndroidInappPurchase::Template(mgr->_apiMethods._apiPostAndroidInappPurchase) : nullptr;
    if (api == nullptr) return LeaveOpen(*data, "there is no Google Play receipt request");
    api->_productId = productID;
    api->_orderId = fields.transactionId;
    api->purchaseTime = fields.purchaseTime;
    api->_purchaseToken = fields.purchaseToken;
    api->numOfFD = FacebookFriendCount();
    SendReceipt(api, std::move(data));
    api->_purchaseToken.clear();  // the call keeps its own copy; the template keeps no credential
}

void MyIAPButtonManager::postPurchaseIOSAPI(const std::string& receipt, const std::string& productID,
                                            std::shared_ptr<ConfirmPendingPurchaseData> data) {
    GameLog(DebugMsgCategory::IAP, "IAP Testing - postPurchaseIOSAPI");
    const quill::sdk::ReceiptEnvelope envelope = quill::sdk::ReadReceiptEnvelope(receipt);
    if (!envelope.error.empty()) return LeaveOpen(*data, "its App Store receipt does not read (" + envelope.error + ")");
    quill::sdk::PurchaseClient* client = ClientOf(world());
    const std::string appReceipt = client != nullptr ? client->AppReceipt() : "";
    const quill::sdk::AppleReceiptValidation validation = quill::sdk::ValidateAppleAppReceipt(appReceipt);
    if (!validation.error.empty()) return LeaveOpen(*data, "the app receipt does not read (" + validation.error + ")");
    const quill::sdk::AppleAppReceipt& appleReceipt = validation.receipt;
    GameLog(DebugMsgCategory::IAP, "bundleID " + appleReceipt.bundleId);
    GameLog(DebugMsgCategory::IAP, "receiptCreationDate " + std::to_string(appleReceipt.creationDateMs));
    GameLog(DebugMsgCategory::IAP, "Length " + std::to_string(appleReceipt.inAppPurchaseReceipts.size()));
    const auto& inApp = appleReceipt.inAppPurchaseReceipts;
    auto match = std::find_if(inApp.begin(), inApp.end(), [&](const auto& r) { return r.transactionId == envelope.transactionId; });
    GameLog(DebugMsgCategory::IAP, "get productID " + productID);
    if (match == inApp.end()) return LeaveOpen(*data, "the app receipt lists no such transaction");
    // The transaction id is the order's key at the server: kept out of the log as the request keeps it.
    GameLog(DebugMsgCategory::IAP, "get transactionID (found)");
    GameLog(DebugMsgCategory::IAP, "get purchaseDate " + std::to_string(match->purchaseDateMs));
    updateDBTransactionID = match->transactionId;
    updateDBProductID = productID;
    auto* mgr = Quillamor::Mgrs::APIMgr::instance();
    auto* api = mgr != nullptr ? Quillamor::API::APIPostiOSInappPurchase::Template(mgr->_apiMethods._apiPostiOSInappPurchase) : nullptr;
    if (api == nullptr) return LeaveOpen(*data, "there is no App Store receipt request");
    api->_productId = productID;
    api->_transcationId = match->transactionId;
    api->_purchaseDateMs = match->purchaseDateMs;
    api->_receiptData = appReceipt;
    api->numOfFD = FacebookFriendCount();
    SendReceipt(api, std::move(data));
    api->_receiptData.clear();  // the call keeps its own copy; the template keeps no credential
}

void MyIAPButtonManager::ConfirmPendingPurchase(std::shared_ptr<Quillamor::Data::DataNode> data) {
    GameLog(DebugMsgCategory::IAP, "IAP Testing - ConfirmPendingPurchase");
    auto record = std::dynamic_pointer_cast<ConfirmPendingPurchaseData>(data);
    if (record == nullptr || record->product.id.empty()) return;
    GameLog(DebugMsgCategory::IAP, "ConfirmPendingPurchase()");
    _postsInFlight.erase(record->product.transactionId);
    if (quill::sdk::PurchaseClient* client = ClientOf(world())) client->ConfirmPendingPurchase(record->product);
    if (record->btn_iap) {
        record->btn_iap->onPurchaseComplete(record->product);
    } else if (record->listener) {
        record->listener->onPurchaseComplete(record->product);
    }
}
