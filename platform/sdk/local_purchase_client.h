#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/purchase_client.h"
#include "platform/sdk/scripted_answer.h"
#include "platform/sdk/stand_in.h"

namespace quill::sdk {

struct StoreStandInSettings {
    // Products the store sells with their own texts.
    std::map<std::string, ProductMetadata> catalogue;
    // Whether the store also sells every other id it is asked for, with `defaultMetadata`
    // (title = the id); when false, ids missing from `catalogue` are unknown to it.
    bool sellsEveryProduct = true;
    ProductMetadata defaultMetadata{"$0.99", "0.99", "USD", "", ""};
    std::string packageName = "com.quillamor.standin";
};

// The phone's store played locally, as Google Play. By default initialisation succeeds and every
// purchase succeeds with an order id and purchase token unique to it; tests script failures,
// cancels and failed restores, and read what the game answered. The receipt's "signature" is the
// text "stand-in-unsigned": nothing is signed here.
class LocalPurchaseClient final : public PurchaseClient, public StandIn {
public:
    explicit LocalPurchaseClient(DeliveryQueue& deliveries, StoreStandInSettings settings = {});

    void Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<PurchaseListener> listener) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<Product> FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const Product& purchase) override;
    void RestoreTransactions(engine::Callback<bool> onRestored) override;

    // --- scripting
    void ScriptInitialize(Answer<NoData, InitializationFailureReason> answer) { _initAnswers.Push(std::move(answer)); }
    // Cancel stands for the player cancelling (UserCancelled).
    void ScriptPurchase(Answer<NoData, PurchaseFailureReason> answer) { _purchaseAnswers.Push(std::move(answer)); }
    void ScriptRestore(Answer<NoData> answer) { _restoreAnswers.Push(std::move(answer)); }

    // Transactions delivered and still open with the store (answered Pending, not confirmed).
    std::vector<std::string> OpenTransactions() const;
    std::vector<std::string> ClosedTransactions() const;

private:
    enum class State { InFlight, Open, Closed };
    struct Transaction {
        Product purchase;
        State state = State::InFlight;
    };

    void Fail(std::optional<Product> product, PurchaseFailureReason reason);
    void DeliverPurchase(const std::string& transactionId);
    Product NewPurchase(const Product& product);
    std::string RandomText(size_t length, std::string_view alphabet);
    std::vector<std::string> TransactionsIn(State state) const;
    std::optional<ProductMetadata> MetadataFor(const std::string& id) const;

    StoreStandInSettings _settings;
    std::weak_ptr<PurchaseListener> _listener;
    bool _initialized = false;
    std::vector<Product> _products;
    std::map<std::string, Transaction> _transactions;  // by transaction id
    std::vector<std::string> _transactionOrder;
    std::mt19937_64 _random;
    uint64_t _purchaseCount = 0;

    AnswerScript<NoData, InitializationFailureReason> _initAnswers;
    AnswerScript<NoData, PurchaseFailureReason> _purchaseAnswers;
    AnswerScript<NoData> _restoreAnswers;
};

}  // namespace quill::sdk
