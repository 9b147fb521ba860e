#include "platform/sdk/local_purchase_client.h"

#include <algorithm>
#include <chrono>

#include "platform/sdk/purchase_receipt.h"

namespace quill::sdk {
namespace {

std::string_view NameOf(PurchaseProcessingResult answer) {
    return answer == PurchaseProcessingResult::Complete ? "Complete" : "Pending";
}

int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

StoreStandInSettings WithLedger(StoreStandInSettings settings) {
    if (settings.ledger == nullptr) settings.ledger = std::make_shared<StoreLedger>();
    return settings;
}

}  // namespace

LocalPurchaseClient::LocalPurchaseClient(DeliveryQueue& deliveries, StoreStandInSettings settings)
    : StandIn(deliveries, "Store"), _settings(WithLedger(std::move(settings))), _ledger(*_settings.ledger), _random(std::random_device{}()) {}

StorePlatform LocalPurchaseClient::Platform() const {
    if (_settings.platform) return *_settings.platform;
    if (_settings.store == StandInStore::AppleAppStore) return {RuntimePlatform::IPhonePlayer, AndroidStore::GooglePlay};
    return {};
}

void LocalPurchaseClient::SetSimulatedStoreMode(SimulatedStoreMode mode) {
    // Nothing to show here: the stand-in is the simulated store and asks the player nothing.
    Record("SetSimulatedStoreMode", {{"mode", static_cast<int>(mode)}});
}

// A catalogue entry is returned unchanged, even with an empty title; only the default metadata has
// its empty texts filled with the id. With the default settings, "gold" gets the title and
// description "gold" and the price "$0.99".
std::optional<ProductMetadata> LocalPurchaseClient::MetadataFor(const std::string& id) const {
    if (auto it = _settings.catalogue.find(id); it != _settings.catalogue.end()) return it->second;
    if (!_settings.sellsEveryProduct) return std::nullopt;
    ProductMetadata metadata = _settings.defaultMetadata;
    if (metadata.localizedTitle.empty()) metadata.localizedTitle = id;
    if (metadata.localizedDescription.empty()) metadata.localizedDescription = id;
    return metadata;
}

void LocalPurchaseClient::Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<PurchaseListener> listener) {
    Record("Initialize", {{"productIds", consumableProductIds}});
    _listener = std::move(listener);
    auto answer = _initAnswers.Next().value_or(Answer<NoData, InitializationFailureReason>::Succeed({}));
    std::vector<Product> products;
    for (const auto& id : consumableProductIds) {
        bool seen = std::any_of(products.begin(), products.end(), [&](const Product& p) { return p.id == id; });
        auto metadata = MetadataFor(id);
        if (!id.empty() && !seen && metadata) products.push_back({id, *metadata, true, {}, {}});
    }
    if (answer.kind == AnswerKind::Succeed && products.empty())
        answer = Answer<NoData, InitializationFailureReason>::Fail(InitializationFailureReason::NoProductsAvailable);
    if (answer.kind == AnswerKind::Cancel)
        answer = Answer<NoData, InitializationFailureReason>::Fail(InitializationFailureReason::PurchasingUnavailable);
    Deliver([this, answer, products = std::move(products)] {
        auto listener = _listener.lock();
        if (answer.kind == AnswerKind::Fail) {
            if (listener) listener->OnInitializeFailed(answer.error);
            return;
        }
        _products = products;
        _initialized = true;
        if (!listener) return;
        listener->OnInitialized();
        DeliverUnfinished();
    });
}

std::optional<Product> LocalPurchaseClient::FindProduct(std::string_view productId) const {
    if (!_initialized) return std::nullopt;
    auto it = std::find_if(_products.begin(), _products.end(), [&](const Product& p) { return p.id == productId; });
    if (it == _products.end()) return std::nullopt;
    return *it;
}

void LocalPurchaseClient::Fail(std::optional<Product> product, PurchaseFailureReason reason) {
    Deliver([this, product = std::move(product), reason] {
        // The queued action owns the product copy, so the pointer is valid only during this call;
        // a listener that needs the product later must copy it.
        if (auto listener = _listener.lock()) listener->OnPurchaseFailed(product ? &*product : nullptr, reason);
    });
}

std::string LocalPurchaseClient::RandomText(size_t length, std::string_view alphabet) {
    // Both bounds are inclusive, hence the - 1. The alphabet must not be empty, or the upper bound
    // wraps to the largest size_t.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[pick(_random)];
    return text;
}

std::string LocalPurchaseClient::GooglePlayReceipt(const Product& product, const std::string& orderId, int64_t timeMs,
                                                   const std::string& count) {
    std::string token = RandomText(24, "abcdefghijklmnopqrstuvwxyz") + ".AO-J1O" +
                        RandomText(40, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") + count;
    return MakeGooglePlayReceipt({orderId, _settings.packageName, product.id, timeMs, std::move(token), "stand-in-unsigned"});
}

// Random parts keep ids apart across runs against the same server; the count keeps them apart
// within one set of books.
std::string LocalPurchaseClient::NewTransaction(const Product& product) {
    constexpr std::string_view digits = "0123456789";
    std::string count = std::to_string(++_ledger.purchaseCount);
    const bool apple = _settings.store == StandInStore::AppleAppStore;
    std::string id = apple ? "2000" + RandomText(8, digits) + std::string(count.size() < 4 ? 4 - count.size() : 0, '0') + count
                           : "GPA." + RandomText(4, digits) + "-" + RandomText(4, digits) + "-" + RandomText(4, digits) + "-" +
                                 std::string(count.size() < 5 ? 5 - count.size() : 0, '0') + count;
    Product purchase = product;
    purchase.transactionId = id;
    const int64_t now = NowMilliseconds();
    _ledger.transactions[id] = {purchase, State::InFlight, now};
    _ledger.order.push_back(id);
    // An App Store purchase's payload is the app receipt, which lists this purchase too.
    _ledger.transactions[id].purchase.receipt = apple ? MakeAppleReceiptEnvelope(id, AppReceipt()) : GooglePlayReceipt(product, id, now, count);
    return id;
}

std::string LocalPurchaseClient::AppReceipt() const {
    if (_settings.store != StandInStore::AppleAppStore) return "";
    AppleAppReceipt receipt{_settings.packageName, NowMilliseconds(), {}};
    for (const auto& id : _ledger.order) {
        const Product& purchase = _ledger.transactions.at(id).purchase;
        receipt.inAppPurchaseReceipts.push_back({purchase.id, id, _ledger.transactions.at(id).purchaseTimeMs});
    }
    return MakeAppleAppReceipt(receipt);
}

void LocalPurchaseClient::InitiatePurchase(std::string_view productId) {
    Record("InitiatePurchase", {{"productId", productId}});
    auto product = FindProduct(productId);
    if (!_initialized) return Fail(std::nullopt, PurchaseFailureReason::PurchasingUnavailable);
    if (!product) return Fail(Product{std::string(productId), {}, false, {}, {}}, PurchaseFailureReason::ProductUnavailable);
    if (!TransactionsIn(State::InFlight).empty()) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);

    auto answer = _purchaseAnswers.Next().value_or(Answer<NoData, PurchaseFailureReason>::Succeed({}));
    if (answer.kind == AnswerKind::Cancel) return Fail(product, PurchaseFailureReason::UserCancelled);
    if (answer.kind == AnswerKind::Fail) return Fail(product, answer.error);
    std::string id = NewTransaction(*product);
    Deliver([this, id] { DeliverPurchase(id); });
}

void LocalPurchaseClient::DeliverPurchase(const std::string& transactionId) {
    StoreLedger::Transaction& transaction = _ledger.transactions[transactionId];
    transaction.state = State::Open;  // until the game answers Complete or confirms it
    auto listener = _listener.lock();
    if (!listener) {
        Warn("a purchase arrived with no listener; it stays open with the store");
        return;
    }
    Product purchase = transaction.purchase;  // the listener may start another purchase
    PurchaseProcessingResult answer = listener->ProcessPurchase(purchase);
    Record("ProcessPurchase answered", {{"productId", purchase.id}, {"transactionId", transactionId}, {"answer", NameOf(answer)}});
    if (answer == PurchaseProcessingResult::Complete) _ledger.transactions[transactionId].state = State::Closed;
}

void LocalPurchaseClient::ConfirmPendingPurchase(const Product& purchase) {
    Record("ConfirmPendingPurchase", {{"productId", purchase.id}, {"transactionId", purchase.transactionId}});
    auto it = _ledger.transactions.find(purchase.transactionId);
    if (it == _ledger.transactions.end()) {
        Warn("ConfirmPendingPurchase for a transaction the store does not know");
        return;
    }
    if (it->second.state == State::InFlight) {
        Warn("ConfirmPendingPurchase for a purchase not delivered yet");
        return;
    }
    it->second.state = State::Closed;
}

// Every purchase not closed yet, in the order they were made: those the game left open, and
// those made but never delivered (the game went before their delivery).
void LocalPurchaseClient::DeliverUnfinished() {
    std::vector<std::string> unfinished = TransactionsIn(State::Open);
    for (const auto& id : TransactionsIn(State::InFlight)) unfinished.push_back(id);
    for (const auto& id : unfinished) DeliverPurchase(id);
}

void LocalPurchaseClient::Restore(std::function<void(bool succeeds)> onRestored) {
    bool succeeds = _initialized && _restoreAnswers.Next().value_or(Answer<NoData>::Succeed({})).kind == AnswerKind::Succeed;
    Deliver([this, succeeds, onRestored = std::move(onRestored)] {
        if (succeeds)
            for (const auto& id : TransactionsIn(State::Open)) DeliverPurchase(id);
        onRestored(succeeds);
    });
}

void LocalPurchaseClient::RestoreTransactions(engine::Callback<bool> onRestored) {
    Record("RestoreTransactions");
    Restore([onRestored](bool succeeds) { onRestored(succeeds); });
}

void LocalPurchaseClient::RestoreTransactionsByIdState(engine::Callback<RestoreTransactionIDState> onRestored) {
    Record("RestoreTransactionsByIdState");
    Restore([onRestored](bool succeeds) { onRestored(succeeds ? RestoreTransactionIDState::RestoreSucceed : RestoreTransactionIDState::RestoreFailed); });
}

std::vector<std::string> LocalPurchaseClient::TransactionsIn(State state) const {
    std::vector<std::string> ids;
    for (const auto& id : _ledger.order)
        if (_ledger.transactions.at(id).state == state) ids.push_back(id);
    return ids;
}

std::vector<std::string> LocalPurchaseClient::OpenTransactions() const { return TransactionsIn(State::Open); }
std::vector<std::string> LocalPurchaseClient::ClosedTransactions() const { return TransactionsIn(State::Closed); }

}  // namespace quill::sdk
