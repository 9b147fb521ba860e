#include "platform/sdk/purchase_receipt.h"

#include <optional>

#include "platform/data/json.h"

namespace quill::sdk {
namespace {

using nlohmann::json;

std::string PurchaseData(const GooglePlayPurchase& p) {
    // Member order as the store writes it.
    nlohmann::ordered_json data{{"orderId", p.orderId},   {"packageName", p.packageName},
                                {"productId", p.productId}, {"purchaseTime", p.purchaseTime},
                                {"purchaseState", 0},       {"purchaseToken", p.purchaseToken}};
    return data.dump();
}

// A member holding a JSON text, parsed; null when missing or not an object.
json NestedObject(const json& outer, const char* key) {
    if (!outer.is_object() || !outer.contains(key) || !outer[key].is_string()) return nullptr;
    auto inner = data::ParseJson(outer[key].get_ref<const std::string&>(), data::JsonFractions::AsDouble);
    return inner && inner->is_object() ? std::move(inner).value() : json(nullptr);
}

// A member as text: a string as it is, a whole number in decimal.
std::optional<std::string> TextOf(const json& object, const char* key) {
    if (!object.contains(key)) return std::nullopt;
    const json& value = object[key];
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    return std::nullopt;
}

GooglePlayReceiptFields Problem(std::string text) {
    GooglePlayReceiptFields fields;
    fields.error = std::move(text);
    return fields;
}

}  // namespace

std::string MakeGooglePlayReceipt(const GooglePlayPurchase& purchase) {
    nlohmann::ordered_json payload{{"json", PurchaseData(purchase)}, {"signature", purchase.signature}};
    nlohmann::ordered_json envelope{{"Store", "GooglePlay"}, {"TransactionID", purchase.orderId}, {"Payload", payload.dump()}};
    return envelope.dump();
}

GooglePlayReceiptFields ReadGooglePlayReceipt(std::string_view envelope) {
    auto parsed = data::ParseJson(envelope, data::JsonFractions::AsDouble);
    if (!parsed || !parsed->is_object()) return Problem("the receipt is not a JSON object" + (parsed ? "" : " (" + parsed.error() + ")"));
    const json& outer = *parsed;
    auto transactionId = TextOf(outer, "TransactionID");
    if (!transactionId) return Problem("the receipt has no \"TransactionID\"");
    json payload = NestedObject(outer, "Payload");
    if (payload.is_null()) return Problem("the receipt's \"Payload\" is not a JSON object text");
    json data = NestedObject(payload, "json");
    if (data.is_null()) return Problem("the payload's \"json\" is not a JSON object text");
    auto productId = TextOf(data, "productId");
    auto purchaseTime = TextOf(data, "purchaseTime");
    auto purchaseToken = TextOf(data, "purchaseToken");
    if (!productId || !purchaseTime || !purchaseToken)
        return Problem("the purchase data lacks \"productId\", \"purchaseTime\" or \"purchaseToken\"");
    return {{}, *transactionId, *productId, *purchaseTime, *purchaseToken};
}

}  // namespace quill::sdk
