#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace quill::sdk
