#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/purchase_client.h"
#include "platform/sdk/scripted_answer.h"
#include "platform/sdk/stand_in.h"

namespace quill::sdk {

// The store's own books: every transaction of the account with its state. They live outside the
// game, as a store's do, so a game started again over the same books gets its unconfirmed
// purchases delivered again.
struct StoreLedger {
    enum class State { InFlight, Open, Closed };
    struct Transaction {
        Product purchase;
        State state = State::InFlight;
        int64_t purchaseTimeMs = 0;  // milliseconds since 1970-01-01 UTC
    };
    std::map<std::string, Transaction> transactions;  // by transaction id
    std::vector<std::string> order;                   // transaction ids, oldest first
    uint64_t purchaseCount = 0;
};

// Which store the stand-in plays: its receipts and its platform follow.
enum class StandInStore { GooglePlay, AppleAppStore };

struct StoreStandInSettings {
    // Products the store sells with their own texts.
    std::map<std::string, ProductMetadata> catalogue;
    // Whether the store also sells every other id it is asked for, with `defaultMetadata`
    // (title = the id); when false, ids missing from `catalogue` are unknown to it.
    bool sellsEveryProduct = true;
    ProductMetadata defaultMetadata{"$0.99", "0.99", "USD", "", ""};
    std::string packageName = "com.quillamor.standin";  // also the App Store bundle id
    StandInStore store = StandInStore::GooglePlay;
    // The platform reported; by default Android with Google Play, or an iPhone for the App Store.
    std::optional<StorePlatform> platform;
    std::shared_ptr<StoreLedger> ledger = std::make_shared<StoreLedger>();
};

// The phone's store played locally, as Google Play or the App Store. By default initialisation
// succeeds and every purchase succeeds with an order (transaction) id and purchase token unique to
// it; tests script failures, cancels and failed restores, and read what the game answered. Every
// successful initialisation delivers the purchases still open again, as a store does at start.
// Google Play receipts are signed "stand-in-unsigned", App Store app receipts not at all.
class LocalPurchaseClient final : public PurchaseClient, public StandIn {
public:
    explicit LocalPurchaseClient(DeliveryQueue& deliveries, StoreStandInSettings settings = {});

    void Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<PurchaseListener> listener) override;
    bool IsInitialized() const override { return _initialized; }
    std::optional<Product> FindProduct(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const Product& purchase) override;
    void RestoreTransactions(engine::Callback<bool> onRestored) override;
    void RestoreTransactionsByIdState(engine::Callback<RestoreTransactionIDState> onRestored) override;
    void SetSimulatedStoreMode(SimulatedStoreMode mode) override;
    StorePlatform Platform() const override;
    std::string AppReceipt() const override;

    // --- scripting
    void ScriptInitialize(Answer<NoData, InitializationFailureReason> answer) { _initAnswers.Push(std::move(answer)); }
    // Cancel stands for the player cancelling (UserCancelled).
    void ScriptPurchase(Answer<NoData, PurchaseFailureReason> answer) { _purchaseAnswers.Push(std::move(answer)); }
    void ScriptRestore(Answer<NoData> answer) { _restoreAnswers.Push(std::move(answer)); }

    // Transactions delivered and still open with the store (answered Pending, not confirmed).
    std::vector<std::string> OpenTransactions() const;
    std::vector<std::string> ClosedTransactions() const;

private:
    using State = StoreLedger::State;

    void Fail(std::optional<Product> product, PurchaseFailureReason reason);
    void DeliverPurchase(const std::string& transactionId);
    void DeliverUnfinished();
    void Restore(std::function<void(bool succeeds)> onRestored);
    std::string NewTransaction(const Product& product);
    std::string GooglePlayReceipt(const Product& product, const std::string& orderId, int64_t timeMs, const std::string& count);
    std::string RandomText(size_t length, std::string_view alphabet);
    std::vector<std::string> TransactionsIn(State state) const;
    std::optional<ProductMetadata> MetadataFor(const std::string& id) const;

    StoreStandInSettings _settings;
    std::weak_ptr<PurchaseListener> _listener;
    bool _initialized = false;
    std::vector<Product> _products;
    StoreLedger& _ledger;
    std::mt19937_64 _random;

    AnswerScript<NoData, InitializationFailureReason> _initAnswers;
    AnswerScript<NoData, PurchaseFailureReason> _purchaseAnswers;
    AnswerScript<NoData> _restoreAnswers;
};

}  // namespace quill::sdk
