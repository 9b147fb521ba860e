#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/framework/data_node.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/sdk/purchase_client.h"
#include "server/records/game_product_reply.h"
#include "server/ties/game_product_receiver.h"

class MyIAPButton;
class MyIAPListener;

// The bridge between the game server's catalogue, the phone's store and the server's receipt
// check, one per world (`Instance`, made on first use). It registers each catalogue with the
// purchase client, starts purchases, posts every purchase the store delivers to the game server,
// and confirms it to the store only once the server has accepted it; the screens hear of it
// through the button (or listener) on show when the purchase arrived.
//
// Money rules: a purchase stays open with the store until the server accepted its receipt, so a
// post given up ("Network Lost" Cancel), an envelope that does not read or a game that stops
// midway leaves it to be delivered again, and posted again, at the next initialisation. A
// transaction whose post is under way is not posted a second time; the server grants each order
// once and answers a repeat as the first, which the client confirms.
class MyIAPButtonManager : public quill::engine::Component, public Quillamor::Mgrs::IGameProductReceiver {
    QUILL_COMPONENT(MyIAPButtonManager)
public:
    // What the receipt post carries to its confirmation: who received the purchase on screen and
    // the store's purchase.
    class ConfirmPendingPurchaseData : public Quillamor::Data::GenericDataNode<ConfirmPendingPurchaseData> {
    public:
        quill::engine::Ref<MyIAPButton> btn_iap;
        quill::engine::Ref<MyIAPListener> listener;  // when no button received it
        quill::sdk::Product product;
    };

    // The product ids of one initialisation, as DefineProducts lists them.
    struct ProductDefinitions {
        std::vector<std::string> consumables;
        void AddProduct(const std::string& id) { consumables.push_back(id); }
    };

    // The world's manager, made when first asked for; null outside a live world.
    static MyIAPButtonManager* Instance();
    // The world's manager if there is one: for what only takes itself off (a button, a listener
    // going), which must not make one while the world is being taken down.
    static MyIAPButtonManager* Existing();

    std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> _productInfo;  // last registered
    std::vector<quill::engine::Ref<MyIAPButton>> activeButtons;  // enabled Purchase buttons, first enabled first
    quill::engine::Ref<MyIAPListener> m_Listener;
    std::string updateDBTransactionID;  // of the receipt posted last
    std::string updateDBProductID;

    // --- the purchase client's callbacks
    virtual void OnInitializeFailed(quill::sdk::InitializationFailureReason reason);
    virtual quill::sdk::PurchaseProcessingResult ProcessPurchase(const quill::sdk::Product& purchase);
    virtual void OnPurchaseFailed(const quill::sdk::Product* product, quill::sdk::PurchaseFailureReason reason);
    virtual void OnInitialized();

    void initWithData(std::shared_ptr<Quillamor::API::GameProductReply::ResponseData> productInfo) override;
    virtual void DefineProducts(ProductDefinitions& builder);

    // The purchase client while it is initialised, else null.
    quill::sdk::PurchaseClient* StoreController() const;
    std::optional<quill::sdk::Product> GetProduct(const std::string& productID) const;
    bool HasProductInCatalog(const std::string& productID) const { return GetProduct(productID).has_value(); }

    void AddButton(MyIAPButton* button);
    void RemoveButton(MyIAPButton* button);
    void AddListener(MyIAPListener* listener);
    void RemoveListener(MyIAPListener* listener);

    void InitiatePurchase(const std::string& productID);
    void postPurchaseAndroidAPI(const std::string& receipt, const std::string& productID, std::shared_ptr<ConfirmPendingPurchaseData> data);
    void postPurchaseIOSAPI(const std::string& receipt, const std::string& productID, std::shared_ptr<ConfirmPendingPurchaseData> data);
    // The server accepted the receipt: the store closes the transaction and the screen hears of it.
    void ConfirmPendingPurchase(std::shared_ptr<Quillamor::Data::DataNode> data);

    // Transactions whose receipt post is under way.
    const std::set<std::string>& PostsInFlight() const { return _postsInFlight; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class ClientListener;

    MyIAPButton* FirstActiveButton(const std::string& productID) const;
    // Leaves the purchase open with the store, logged without its receipt.
    void LeaveOpen(const ConfirmPendingPurchaseData& data, const std::string& why);
    void OnReceiptPostCancelled(std::string transactionId);
    template <class Request>
    void SendReceipt(Request* api, std::shared_ptr<ConfirmPendingPurchaseData> data);

    std::shared_ptr<ClientListener> _clientListener;
    bool _initialized = false;
    std::set<std::string> _postsInFlight;
};
