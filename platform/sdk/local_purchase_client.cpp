/*
 * Plays a store in memory: calls take their scripted answer at once, and the listener hears the
 * result through a queued delivery. A purchase starts InFlight, becomes Open when DeliverPurchase
 * hands it over, and becomes Closed when the listener answers Complete or the game confirms it.
 * RestoreTransactions sends the open ones through DeliverPurchase again. _transactions holds the
 * state by id and _transactionOrder the order in which purchases began; InitiatePurchase adds to
 * both, and entries are not removed.
 */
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

}  // namespace

LocalPurchaseClient::LocalPurchaseClient(DeliveryQueue& deliveries, StoreStandInSettings settings)
    : StandIn(deliveries, "Store"), _settings(std::move(settings)), _random(std::random_device{}()) {}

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
        // Empty, repeated and unsold ids are skipped, so {"gold", "gold", ""} gives at most one
        // product.
        bool seen = std::any_of(products.begin(), products.end(), [&](const Product& p) { return p.id == id; });
        auto metadata = MetadataFor(id);
        if (!id.empty() && !seen && metadata) products.push_back({id, *metadata, true, {}, {}});
    }
    // Even a scripted success becomes a failure when no product is left, while a scripted failure
    // keeps its own reason.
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
        // The client's state changes here, at delivery, and only on success: a failed second
        // Initialize leaves the earlier products usable.
        _products = products;
        _initialized = true;
        if (listener) listener->OnInitialized();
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

Product LocalPurchaseClient::NewPurchase(const Product& product) {
    // Random parts keep ids apart across runs against the same server; the count keeps them
    // apart within one run.
    constexpr std::string_view digits = "0123456789";
    std::string count = std::to_string(++_purchaseCount);
    // The last group is the count padded to five digits: purchase 7 ends in "-00007". From 100000
    // on the count is used whole, and the size test keeps the unsigned subtraction from wrapping.
    std::string orderId = "GPA." + RandomText(4, digits) + "-" + RandomText(4, digits) + "-" + RandomText(4, digits) +
                          "-" + std::string(count.size() < 5 ? 5 - count.size() : 0, '0') + count;
    std::string token = RandomText(24, "abcdefghijklmnopqrstuvwxyz") + ".AO-J1O" +
                        RandomText(40, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") + count;
    Product purchase = product;
    purchase.transactionId = orderId;
    purchase.receipt = MakeGooglePlayReceipt(
        {orderId, _settings.packageName, product.id, NowMilliseconds(), std::move(token), "stand-in-unsigned"});
    return purchase;
}

void LocalPurchaseClient::InitiatePurchase(std::string_view productId) {
    Record("InitiatePurchase", {{"productId", productId}});
    auto product = FindProduct(productId);
    if (!_initialized) return Fail(std::nullopt, PurchaseFailureReason::PurchasingUnavailable);
    if (!product) return Fail(Product{std::string(productId), {}, false, {}, {}}, PurchaseFailureReason::ProductUnavailable);
    // Only an undelivered purchase blocks a new one; a delivered one still waiting for its
    // confirmation does not.
    if (!TransactionsIn(State::InFlight).empty()) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);

    // Taken after the checks above, so a call refused there leaves the scripted answer for the
    // next purchase.
    auto answer = _purchaseAnswers.Next().value_or(Answer<NoData, PurchaseFailureReason>::Succeed({}));
    if (answer.kind == AnswerKind::Cancel) return Fail(product, PurchaseFailureReason::UserCancelled);
    if (answer.kind == AnswerKind::Fail) return Fail(product, answer.error);
    Product purchase = NewPurchase(*product);
    std::string id = purchase.transactionId;
    _transactions[id] = {std::move(purchase), State::InFlight};
    _transactionOrder.push_back(id);
    Deliver([this, id] { DeliverPurchase(id); });
}

void LocalPurchaseClient::DeliverPurchase(const std::string& transactionId) {
    Transaction& transaction = _transactions[transactionId];
    // Set before the listener runs, so that ProcessPurchase can itself confirm this purchase or
    // start another without being refused as InFlight.
    transaction.state = State::Open;  // until the game answers Complete or confirms it
    auto listener = _listener.lock();
    if (!listener) {
        Warn("a purchase arrived with no listener; it stays open with the store");
        return;
    }
    Product purchase = transaction.purchase;  // the listener may start another purchase
    PurchaseProcessingResult answer = listener->ProcessPurchase(purchase);
    Record("ProcessPurchase answered", {{"productId", purchase.id}, {"transactionId", transactionId}, {"answer", NameOf(answer)}});
    // Pending writes nothing, so a confirmation made inside ProcessPurchase keeps the transaction
    // closed.
    if (answer == PurchaseProcessingResult::Complete) _transactions[transactionId].state = State::Closed;
}

void LocalPurchaseClient::ConfirmPendingPurchase(const Product& purchase) {
    Record("ConfirmPendingPurchase", {{"productId", purchase.id}, {"transactionId", purchase.transactionId}});
    auto it = _transactions.find(purchase.transactionId);
    if (it == _transactions.end()) {
        Warn("ConfirmPendingPurchase for a transaction the store does not know");
        return;
    }
    // Closing it now would not last, since the queued DeliverPurchase sets the state back to Open.
    if (it->second.state == State::InFlight) {
        Warn("ConfirmPendingPurchase for a purchase not delivered yet");
        return;
    }
    it->second.state = State::Closed;
}

void LocalPurchaseClient::RestoreTransactions(engine::Callback<bool> onRestored) {
    Record("RestoreTransactions");
    // _initialized is tested first, so a restore before initialisation fails without using up a
    // scripted answer.
    bool succeeds = _initialized && _restoreAnswers.Next().value_or(Answer<NoData>::Succeed({})).kind == AnswerKind::Succeed;
    Deliver([this, succeeds, onRestored] {
        // The open ids are collected when the delivery runs, into a list of their own, because a
        // listener that starts a purchase appends to _transactionOrder during the loop.
        if (succeeds)
            for (const auto& id : TransactionsIn(State::Open)) DeliverPurchase(id);
        onRestored(succeeds);
    });
}

// Walks _transactionOrder because the map sorts by partly random ids and would lose the order of
// purchase. The at() call relies on each listed id having its map entry.
std::vector<std::string> LocalPurchaseClient::TransactionsIn(State state) const {
    std::vector<std::string> ids;
    for (const auto& id : _transactionOrder)
        if (_transactions.at(id).state == state) ids.push_back(id);
    return ids;
}

std::vector<std::string> LocalPurchaseClient::OpenTransactions() const { return TransactionsIn(State::Open); }
std::vector<std::string> LocalPurchaseClient::ClosedTransactions() const { return TransactionsIn(State::Closed); }

}  // namespace quill::sdk
