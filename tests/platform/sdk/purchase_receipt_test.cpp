/*
 * Checks that a Google Play receipt envelope can be written and read back, and that malformed ones
 * give an error. The envelope is JSON text nested in JSON text: its Payload is a string holding an
 * object, whose "json" is again a string holding the purchase data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdk/purchase_receipt.h"

using namespace quill::sdk;

namespace {

TEST(GooglePlayReceipt, ReadsBackWhatTheStoreWrote) {
    // The quote and backslash in the token must be escaped anew at each nesting level and come
    // back unchanged. The time goes in as a number and is read back as text.
    std::string envelope = MakeGooglePlayReceipt(
        {"GPA.1234-5678-9012-34567", "com.example", "chip_1", 1'700'000'000'123, "token\"with\\quotes", "sig"});
    GooglePlayReceiptFields fields = ReadGooglePlayReceipt(envelope);
    EXPECT_EQ(fields.error, "");
    EXPECT_EQ(fields.transactionId, "GPA.1234-5678-9012-34567");
    EXPECT_EQ(fields.productId, "chip_1");
    EXPECT_EQ(fields.purchaseTime, "1700000000123");
    EXPECT_EQ(fields.purchaseToken, "token\"with\\quotes");
}

// An envelope whose payload's purchase data is `data`, each level a JSON text as the store nests them.
std::string Envelope(const nlohmann::json& data, const nlohmann::json& transactionId = "T") {
    // Each dump() turns an object into text, so the level above stores a string and not a nested
    // object.
    nlohmann::json payload{{"json", data.dump()}, {"signature", "s"}};
    return nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", transactionId}, {"Payload", payload.dump()}}.dump();
}

TEST(GooglePlayReceipt, ReadsWholeNumbersAsText) {
    GooglePlayReceiptFields fields =
        ReadGooglePlayReceipt(Envelope({{"productId", "p"}, {"purchaseTime", "17"}, {"purchaseToken", "t"}}, 42));
    EXPECT_EQ(fields.error, "");
    EXPECT_EQ(fields.transactionId, "42");
    EXPECT_EQ(fields.purchaseTime, "17");
}

TEST(GooglePlayReceipt, AnEnvelopeThatDoesNotFitIsAnErrorNotACrash) {
    const nlohmann::json complete{{"productId", "p"}, {"purchaseTime", 1}, {"purchaseToken", "t"}};
    // Erases from a copy, so each call drops one key from otherwise complete data.
    auto without = [&](const char* key) {
        auto data = complete;
        data.erase(key);
        return Envelope(data);
    };
    // Breaks one level after another: the envelope, the payload, then the purchase data. Some
    // entries are valid JSON of the wrong type, such as an object where text is expected, or 1.5
    // where a whole number is needed.
    const std::vector<std::string> broken = {
        "",
        "not json",
        "[]",
        R"({"Payload":"{}"})",
        R"({"TransactionID":"T"})",
        R"({"TransactionID":"T","Payload":"not json"})",
        R"({"TransactionID":"T","Payload":{"json":"{}"}})",
        R"({"TransactionID":"T","Payload":"{\"json\":{}}"})",
        R"({"TransactionID":"T","Payload":"{\"json\":\"[1]\"}"})",
        R"({"TransactionID":true,"Payload":"{}"})",
        Envelope(complete, 1.5),
        without("productId"),
        without("purchaseTime"),
        without("purchaseToken"),
        Envelope({{"productId", "p"}, {"purchaseTime", 1.5}, {"purchaseToken", "t"}}),
    };
    for (const auto& envelope : broken) {
        GooglePlayReceiptFields fields = ReadGooglePlayReceipt(envelope);
        EXPECT_NE(fields.error, "") << envelope;
        EXPECT_EQ(fields.purchaseToken, "") << envelope;
    }
}

}  // namespace
