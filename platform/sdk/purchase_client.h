#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/delegate.h"

namespace quill::sdk {

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// Where the game runs and, on Android, which store sells: how earlier purchases are restored
// depends on both.
enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, tvOS, WSAPlayerX86, WSAPlayerX64, WSAPlayerARM, LinuxPlayer, WindowsPlayer };
enum class AndroidStore { GooglePlay, SamsungApps, CloudMoolah };
struct StorePlatform {
    RuntimePlatform runtime = RuntimePlatform::Android;
    AndroidStore androidStore = AndroidStore::GooglePlay;
};

// How a restore by transaction-id state ended (the CloudMoolah store's form of a restore).
enum class RestoreTransactionIDState { NoAction, RestoreSucceed, RestoreFailed, NotKnown };

// What a simulated store (used only where no real store is present) shows when the player buys.
enum class SimulatedStoreMode { Default, StandardUser, DeveloperUser };

// The reason's name as the game logs it ("UserCancelled"); the platform's name ("Android").
std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);
std::string_view NameOf(RuntimePlatform platform);

// The store's texts for a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedPriceString;  // formatted by the store, e.g. "$4.99"
    std::string localizedPrice;        // the amount as a decimal text, e.g. "4.99"
    std::string isoCurrencyCode;       // e.g. "USD"
    std::string localizedTitle;
    std::string localizedDescription;
};

// A product of the store. A product handed over with a purchase carries that purchase's
// transaction id and receipt; the receipt is a credential and never goes to a log.
struct Product {
    std::string id;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    std::string transactionId;
    std::string receipt;  // the JSON envelope {"Store","TransactionID","Payload"} (purchase_receipt.h)

    bool hasReceipt() const { return !receipt.empty(); }
};

// How the game answers a delivered purchase: closed with the store at once, or kept open until
// ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

// The game's side of the purchase client. Every call arrives in the Deliveries phase of a frame
// later than the one that caused it.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // For every purchase the store delivers: new ones, and open ones again after a restore.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
    // `product` is null when the failure concerns no product the store knows.
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) = 0;
};

// The in-app purchase client of the phone's store, selling consumables. The listener is held
// weakly: once it is gone, deliveries to it are dropped and purchases stay open with the store.
class PurchaseClient {
public:
    virtual ~PurchaseClient() = default;

    // Starts (again) with this product list; the listener hears OnInitialized or
    // OnInitializeFailed.
    virtual void Initialize(std::vector<std::string> consumableProductIds, std::weak_ptr<PurchaseListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The product when the client is initialised and the store sells it.
    virtual std::optional<Product> FindProduct(std::string_view productId) const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Closes the open transaction of a delivered purchase (nothing when it is closed already).
    virtual void ConfirmPendingPurchase(const Product& purchase) = 0;
    // Asks the store for earlier transactions: open ones are delivered to ProcessPurchase again,
    // then `onRestored` learns whether the restore succeeded.
    virtual void RestoreTransactions(engine::Callback<bool> onRestored) = 0;
    // The same, told as the CloudMoolah store tells it.
    virtual void RestoreTransactionsByIdState(engine::Callback<RestoreTransactionIDState> onRestored) = 0;

    virtual void SetSimulatedStoreMode(SimulatedStoreMode mode) = 0;
    virtual StorePlatform Platform() const = 0;
    // The App Store's app receipt (Base64) holding every in-app purchase of the app; empty from
    // other stores. A credential: never logged.
    virtual std::string AppReceipt() const = 0;
};

}  // namespace quill::sdk
