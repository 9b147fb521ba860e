#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quill::sdk {

// One Google Play purchase as the store reports it.
struct GooglePlayPurchase {
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;  // milliseconds since 1970-01-01 UTC
    std::string purchaseToken;
    std::string signature;
};

// The purchase client's receipt envelope for a Google Play purchase:
// {"Store":"GooglePlay","TransactionID":<orderId>,"Payload":<JSON text>}, whose payload holds
// "json" (the purchase data, itself a JSON text) and "signature".
std::string MakeGooglePlayReceipt(const GooglePlayPurchase& purchase);

// What the game server's receipt request needs from an envelope, every value as text; `error`
// tells why an envelope could not be read (then the rest is empty).
struct GooglePlayReceiptFields {
    std::string error;
    std::string transactionId;
    std::string productId;
    std::string purchaseTime;
    std::string purchaseToken;
};

GooglePlayReceiptFields ReadGooglePlayReceipt(std::string_view envelope);

// The envelope's own members: which store ("GooglePlay", "AppleAppStore"), the transaction id and
// the payload text; `error` tells why it could not be read (then the rest is empty).
struct ReceiptEnvelope {
    std::string error;
    std::string store;
    std::string transactionId;
    std::string payload;
};

ReceiptEnvelope ReadReceiptEnvelope(std::string_view envelope);

inline constexpr std::string_view kGooglePlayStore = "GooglePlay";
inline constexpr std::string_view kAppleAppStore = "AppleAppStore";

// One in-app purchase as the App Store's app receipt lists it.
struct AppleInAppReceipt {
    std::string productId;
    std::string transactionId;
    int64_t purchaseDateMs = 0;  // milliseconds since 1970-01-01 UTC
};

// The App Store's app receipt: the app, when the receipt was made, and every in-app purchase.
struct AppleAppReceipt {
    std::string bundleId;
    int64_t creationDateMs = 0;
    std::vector<AppleInAppReceipt> inAppPurchaseReceipts;
};

// The app receipt as the store hands it over: Base64 text. The stand-in's receipt is its JSON
// form, unsigned; a real one is a signed container the validator checks.
std::string MakeAppleAppReceipt(const AppleAppReceipt& receipt);

// The envelope of an App Store purchase: {"Store":"AppleAppStore","TransactionID":<id>,
// "Payload":<the app receipt, Base64>}.
std::string MakeAppleReceiptEnvelope(std::string_view transactionId, std::string_view appReceipt);

// The Apple receipt validator: reads an app receipt back, or tells why it is not one. The game
// server validates receipts for real; what this reads only guides the client's request.
struct AppleReceiptValidation {
    std::string error;
    AppleAppReceipt receipt;
};

AppleReceiptValidation ValidateAppleAppReceipt(std::string_view appReceipt);

}  // namespace quill::sdk
