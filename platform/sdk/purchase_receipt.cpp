#include "platform/sdk/purchase_receipt.h"

#include <optional>

#include "platform/data/base64.h"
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
    // Covers signed and unsigned integers, so 1700000000000 becomes "1700000000000"; a fraction or
    // a boolean counts as missing.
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
    // Dumping the payload first makes it a string value, so its quotes are escaped here, and those
    // of the purchase data for a second time.
    nlohmann::ordered_json envelope{{"Store", "GooglePlay"}, {"TransactionID", purchase.orderId}, {"Payload", payload.dump()}};
    return envelope.dump();
}

ReceiptEnvelope ReadReceiptEnvelope(std::string_view envelope) {
    auto parsed = data::ParseJson(envelope, data::JsonFractions::AsDouble);
    if (!parsed || !parsed->is_object()) return {"the receipt is not a JSON object", {}, {}, {}};
    const json& outer = *parsed;
    auto store = TextOf(outer, "Store");
    auto transactionId = TextOf(outer, "TransactionID");
    auto payload = TextOf(outer, "Payload");
    if (!transactionId) return {"the receipt has no \"TransactionID\"", {}, {}, {}};
    if (!store || !payload) return {"the receipt lacks \"Store\" or \"Payload\"", {}, {}, {}};
    return {{}, *store, *transactionId, *payload};
}

GooglePlayReceiptFields ReadGooglePlayReceipt(std::string_view envelope) {
    ReceiptEnvelope outer = ReadReceiptEnvelope(envelope);
    if (!outer.error.empty()) return Problem(outer.error);
    json payload = NestedObject(json{{"Payload", outer.payload}}, "Payload");
    if (payload.is_null()) return Problem("the receipt's \"Payload\" is not a JSON object text");
    json data = NestedObject(payload, "json");
    if (data.is_null()) return Problem("the payload's \"json\" is not a JSON object text");
    auto productId = TextOf(data, "productId");
    auto purchaseTime = TextOf(data, "purchaseTime");
    auto purchaseToken = TextOf(data, "purchaseToken");
    if (!productId || !purchaseTime || !purchaseToken)
        return Problem("the purchase data lacks \"productId\", \"purchaseTime\" or \"purchaseToken\"");
    return {{}, outer.transactionId, *productId, *purchaseTime, *purchaseToken};
}

std::string MakeAppleAppReceipt(const AppleAppReceipt& receipt) {
    nlohmann::ordered_json inApp = nlohmann::ordered_json::array();
    for (const AppleInAppReceipt& r : receipt.inAppPurchaseReceipts)
        inApp.push_back({{"product_id", r.productId}, {"transaction_id", r.transactionId}, {"purchase_date_ms", r.purchaseDateMs}});
    nlohmann::ordered_json body{{"bundle_id", receipt.bundleId}, {"receipt_creation_date_ms", receipt.creationDateMs}, {"in_app", inApp}};
    return data::EncodeBase64(body.dump());
}

std::string MakeAppleReceiptEnvelope(std::string_view transactionId, std::string_view appReceipt) {
    nlohmann::ordered_json envelope{{"Store", kAppleAppStore}, {"TransactionID", transactionId}, {"Payload", appReceipt}};
    return envelope.dump();
}

AppleReceiptValidation ValidateAppleAppReceipt(std::string_view appReceipt) {
    auto bytes = data::DecodeBase64(appReceipt);
    if (!bytes) return {"the app receipt is not Base64", {}};
    auto parsed = data::ParseJson(*bytes, data::JsonFractions::AsDouble);
    if (!parsed || !parsed->is_object()) return {"the app receipt is not one the store made", {}};
    const json& body = *parsed;
    AppleReceiptValidation result;
    try {
        result.receipt.bundleId = body.at("bundle_id").get<std::string>();
        result.receipt.creationDateMs = body.at("receipt_creation_date_ms").get<int64_t>();
        for (const json& r : body.at("in_app"))
            result.receipt.inAppPurchaseReceipts.push_back(
                {r.at("product_id").get<std::string>(), r.at("transaction_id").get<std::string>(), r.at("purchase_date_ms").get<int64_t>()});
    } catch (const json::exception&) {
        return {"the app receipt lacks the bundle, its date or its purchases", {}};
    }
    return result;
}

}  // namespace quill::sdk
