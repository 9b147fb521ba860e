#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/console.h"
#include "platform/sdk/purchase_receipt.h"
#include "tests/platform/sdk/sdk_harness.h"

using namespace quill::sdk;
using nlohmann::json;
using sdk_test::Harness;

namespace {

using PurchaseAnswer = Answer<NoData, PurchaseFailureReason>;

// Settings for a store that sells a single product. With sellsEveryProduct off, ids outside the
// catalogue aren't offered, which lets tests ask for a product the store doesn't know.
LocalSdkSettings StoreSelling(std::string id) {
    LocalSdkSettings settings;
    settings.store.catalogue[id] = {"NT$150", "150", "TWD", "Chips", "A pile of chips"};
    settings.store.sellsEveryProduct = false;
    return settings;
}

// Buys a product and steps the one frame its delivery needs. Meant for purchases that should
// succeed: it returns the last product the listener received, or an empty one, after a recorded
// failure, if there is none.
Product Buy(Harness& h, const std::string& id = "chip_1") {
    h.store().InitiatePurchase(id);
    h.Step();
    EXPECT_FALSE(h.listener->purchases.empty());
    return h.listener->purchases.empty() ? Product{} : h.listener->purchases.back();
}

TEST(StoreStandIn, InitialisationOffersOnlyWhatTheStoreSells) {
    Harness h(StoreSelling("chip_1"));
    // Mixes a sold id, an unknown one, an empty one and a repeat. Only chip_1 is offered and the
    // listener hears a single OnInitialized, while the recorded call keeps all four ids as passed.
    h.store().Initialize({"chip_1", "chip_unknown", "", "chip_1"}, h.listener);
    EXPECT_FALSE(h.store().FindProduct("chip_1").has_value()) << "not before initialisation completes";
    h.Step();
    EXPECT_EQ(h.listener->calls, (std::vector<std::string>{"OnInitialized"}));
    EXPECT_TRUE(h.store().IsInitialized());
    auto chip = h.store().FindProduct("chip_1");
    ASSERT_TRUE(chip.has_value());
    EXPECT_EQ(chip->metadata.localizedPriceString, "NT$150");
    EXPECT_EQ(chip->metadata.localizedDescription, "A pile of chips");
    EXPECT_EQ(chip->metadata.isoCurrencyCode, "TWD");
    EXPECT_FALSE(chip->hasReceipt());
    EXPECT_FALSE(h.store().FindProduct("chip_unknown").has_value());
    EXPECT_FALSE(h.store().FindProduct("").has_value());
    EXPECT_EQ(h.store().LastParameters("Initialize")["productIds"].size(), 4u);
}

TEST(StoreStandIn, InitialisationFailsWithItsReason) {
    struct Case {
        std::vector<std::string> ids;
        // Without a script the outcome follows from the ids alone: none at all, or none that the
        // store sells, both give NoProductsAvailable.
        std::optional<Answer<NoData, InitializationFailureReason>> script;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt, "OnInitializeFailed NoProductsAvailable"},
        {{"chip_unknown"}, std::nullopt, "OnInitializeFailed NoProductsAvailable"},
        {{"chip_1"}, Answer<NoData, InitializationFailureReason>::Fail(InitializationFailureReason::AppNotKnown),
         "OnInitializeFailed AppNotKnown"},
    };
    for (const Case& c : cases) {
        // A new harness for each case, so that recorded calls and scripts don't carry over.
        Harness h(StoreSelling("chip_1"));
        if (c.script) h.store().ScriptInitialize(*c.script);
        h.store().Initialize(c.ids, h.listener);
        h.Step();
        EXPECT_EQ(h.listener->calls, (std::vector<std::string>{c.expected}));
        EXPECT_FALSE(h.store().IsInitialized());
    }
}

TEST(StoreStandIn, APurchaseCarriesAGooglePlayReceiptEnvelope) {
    Harness h;
    h.InitStore();
    Product purchase = Buy(h);

    json envelope = json::parse(purchase.receipt);
    EXPECT_EQ(envelope["Store"], "GooglePlay");
    EXPECT_EQ(envelope["TransactionID"], purchase.transactionId);
    // Payload and its "json" are strings that hold JSON, so each needs its own parse.
    json payload = json::parse(envelope["Payload"].get<std::string>());
    EXPECT_TRUE(payload["signature"].is_string());
    json data = json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(data["productId"], "chip_1");
    EXPECT_EQ(data["orderId"], purchase.transactionId);
    EXPECT_TRUE(data["purchaseTime"].is_number_integer());
    // The purchase time is in milliseconds. A value in seconds, around 1.7 billion, would fall far
    // below this bound.
    EXPECT_GT(data["purchaseTime"].get<int64_t>(), 1'600'000'000'000);
    EXPECT_FALSE(data["purchaseToken"].get<std::string>().empty());
    EXPECT_EQ(purchase.id, "chip_1");
}

TEST(StoreStandIn, EveryPurchaseHasItsOwnOrderIdAndToken) {
    Harness h;
    h.InitStore();
    std::set<std::string> orderIds, tokens;
    // Alternates between two products, ten purchases of each. A repeated order id or token would
    // collapse in its set and leave fewer than 20.
    for (int i = 0; i < 20; ++i) {
        Product purchase = Buy(h, i % 2 ? "chip_1" : "chip_2");
        auto data = json::parse(json::parse(json::parse(purchase.receipt)["Payload"].get<std::string>())["json"].get<std::string>());
        orderIds.insert(purchase.transactionId);
        tokens.insert(data["purchaseToken"].get<std::string>());
    }
    EXPECT_EQ(orderIds.size(), 20u);
    EXPECT_EQ(tokens.size(), 20u);
}

TEST(StoreStandIn, APurchaseAnsweredPendingStaysOpenUntilConfirmed) {
    Harness h;
    h.InitStore();
    // Must be set before Buy, because the listener returns this value when the purchase is
    // delivered during the step.
    h.listener->answer = PurchaseProcessingResult::Pending;
    Product pending = Buy(h);
    EXPECT_EQ(h.store().OpenTransactions(), (std::vector<std::string>{pending.transactionId}));
    EXPECT_EQ(h.store().LastParameters("ProcessPurchase answered")["answer"], "Pending");

    // Closes the transaction inside the call; no frame is stepped before the checks.
    h.store().ConfirmPendingPurchase(pending);
    EXPECT_TRUE(h.store().OpenTransactions().empty());
    EXPECT_EQ(h.store().ClosedTransactions(), (std::vector<std::string>{pending.transactionId}));

    h.listener->answer = PurchaseProcessingResult::Complete;
    Product complete = Buy(h);
    EXPECT_TRUE(h.store().OpenTransactions().empty());
    // This purchase was already closed by the Complete answer. Confirming it again is recorded as
    // a call but doesn't close it twice, so the closed list holds two entries: the pending
    // purchase and this one.
    h.store().ConfirmPendingPurchase(complete);  // the game confirms after the server's answer either way
    EXPECT_EQ(h.store().ClosedTransactions().size(), 2u);
    EXPECT_EQ(h.store().Count("ConfirmPendingPurchase"), 2u);
}

// A failing purchase as a function to run on a new harness, with the last listener call it should
// cause. The function leaves the final frame to the test.
struct FailureCase {
    const char* name;
    std::function<void(Harness&)> act;
    std::string expected;
};

void Initialised(Harness& h) { h.InitStore(); }

const std::vector<FailureCase> kFailures = {
    {"Cancelled", [](Harness& h) { Initialised(h), h.store().ScriptPurchase(PurchaseAnswer::Cancel()), h.store().InitiatePurchase("chip_1"); },
     "OnPurchaseFailed chip_1 UserCancelled"},
    {"Declined",
     [](Harness& h) {
         Initialised(h), h.store().ScriptPurchase(PurchaseAnswer::Fail(PurchaseFailureReason::PaymentDeclined)),
             h.store().InitiatePurchase("chip_1");
     },
     "OnPurchaseFailed chip_1 PaymentDeclined"},
    {"Duplicate",
     [](Harness& h) {
         Initialised(h), h.store().ScriptPurchase(PurchaseAnswer::Fail(PurchaseFailureReason::DuplicateTransaction)),
             h.store().InitiatePurchase("chip_2");
     },
     "OnPurchaseFailed chip_2 DuplicateTransaction"},
    {"UnknownReason",
     [](Harness& h) {
         Initialised(h), h.store().ScriptPurchase(PurchaseAnswer::Fail(PurchaseFailureReason::Unknown)), h.store().InitiatePurchase("chip_1");
     },
     "OnPurchaseFailed chip_1 Unknown"},
    {"ProductUnavailable", [](Harness& h) { Initialised(h), h.store().InitiatePurchase("not_registered"); },
     "OnPurchaseFailed not_registered ProductUnavailable"},
    {"NotInitialised",
     [](Harness& h) {
         // Makes initialisation itself fail. InitStore then clears that failure from the recorded
         // calls, and the purchase is reported without a product, which the listener writes as
         // "-".
         h.store().ScriptInitialize(Answer<NoData, InitializationFailureReason>::Fail(InitializationFailureReason::PurchasingUnavailable));
         h.InitStore();
         h.store().InitiatePurchase("chip_1");
     },
     "OnPurchaseFailed - PurchasingUnavailable"},
    {"AnotherInFlight", [](Harness& h) { Initialised(h), h.store().InitiatePurchase("chip_1"), h.store().InitiatePurchase("chip_2"); },
     "OnPurchaseFailed chip_2 ExistingPurchasePending"},
};

class PurchaseFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(PurchaseFailure, ReachesTheListenerWithItsReason) {
    Harness h;
    GetParam().act(h);
    h.Step();
    ASSERT_FALSE(h.listener->calls.empty());
    // Compares only the last call, since a purchase that went through in the same frame, as in
    // AnotherInFlight, may have been recorded before the failure.
    EXPECT_EQ(h.listener->calls.back(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Store, PurchaseFailure, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreStandIn, ARestoreDeliversOpenPurchasesAgainThenReports) {
    Harness h;
    h.InitStore();
    h.listener->answer = PurchaseProcessingResult::Pending;
    // Leaves chip_1 open and closes chip_2, so a correct restore brings back chip_1 alone.
    Product open = Buy(h, "chip_1");
    h.listener->answer = PurchaseProcessingResult::Complete;
    Buy(h, "chip_2");
    h.listener->calls.clear();

    std::vector<bool> restored;
    h.listener->answer = PurchaseProcessingResult::Complete;
    h.store().RestoreTransactions([&](bool ok) {
        restored.push_back(ok);
        // Goes into the listener's own list, so that the order of delivery and report shows up in
        // one sequence.
        h.listener->calls.push_back("restored");
    });
    h.Step();
    EXPECT_EQ(h.listener->calls, (std::vector<std::string>{"ProcessPurchase chip_1", "restored"}));
    // The restored purchase keeps its original transaction id and isn't a new order. Answering
    // Complete this time closes it.
    EXPECT_EQ(h.listener->purchases.back().transactionId, open.transactionId);
    EXPECT_TRUE(h.store().OpenTransactions().empty());

    h.store().ScriptRestore(Answer<NoData>::Fail("store unreachable"));
    h.store().RestoreTransactions([&](bool ok) { restored.push_back(ok); });
    h.Step();
    EXPECT_EQ(restored, (std::vector<bool>{true, false}));
}

TEST(StoreStandIn, APurchaseForAListenerThatIsGoneStaysOpenForTheNextOne) {
    quill::engine::ConsoleCapture console;
    Harness h;
    h.InitStore();
    h.store().InitiatePurchase("chip_1");
    // Drops the listener between the purchase and its delivery. The store must not keep it alive;
    // otherwise the purchase would still reach it and be closed.
    h.listener.reset();
    h.Step();
    ASSERT_EQ(h.store().OpenTransactions().size(), 1u);
    EXPECT_TRUE(console.Contains("no listener"));

    auto next = std::make_shared<sdk_test::RecordingListener>();
    h.store().Initialize({"chip_1"}, next);
    h.Step();
    h.store().RestoreTransactions([](bool) {});
    h.Step();
    // The new listener gets the purchase exactly once, and its default answer, Complete, closes
    // it.
    EXPECT_EQ(next->calls, (std::vector<std::string>{"OnInitialized", "ProcessPurchase chip_1"}));
    EXPECT_TRUE(h.store().OpenTransactions().empty());
}

TEST(StoreStandIn, ReceiptsAndTokensNeverReachTheConsole) {
    quill::engine::ConsoleCapture console;
    Harness h;
    h.InitStore();
    // A pending answer keeps the purchase open, so the confirmation below acts on an open
    // transaction and its output is checked as well.
    h.listener->answer = PurchaseProcessingResult::Pending;
    Product purchase = Buy(h);
    h.store().ConfirmPendingPurchase(purchase);
    auto data = json::parse(json::parse(json::parse(purchase.receipt)["Payload"].get<std::string>())["json"].get<std::string>());

    EXPECT_TRUE(console.Contains("[Store stand-in] InitiatePurchase"));
    EXPECT_FALSE(console.Contains(data["purchaseToken"].get<std::string>()));
    EXPECT_FALSE(console.Contains("Payload"));
}

// A store delivers every purchase still open each time it starts, also to a game started again
// over the same books.
TEST(StoreStandIn, OpenPurchasesComeAgainAtEveryInitialisationAndAfterARestart) {
    LocalSdkSettings settings;
    auto books = settings.store.ledger;
    std::string id;
    {
        Harness h(settings);
        h.InitStore();
        h.listener->answer = PurchaseProcessingResult::Pending;
        id = Buy(h).transactionId;
        h.listener->calls.clear();
        h.store().Initialize({"chip_1"}, h.listener);
        h.Step();
        EXPECT_EQ(h.listener->calls, (std::vector<std::string>{"OnInitialized", "ProcessPurchase chip_1"}));
        EXPECT_EQ(h.store().OpenTransactions(), std::vector<std::string>{id});
    }
    Harness again(settings);
    again.store().Initialize({"chip_1"}, again.listener);
    again.Step();
    ASSERT_EQ(again.listener->purchases.size(), 1u);
    EXPECT_EQ(again.listener->purchases[0].transactionId, id);
    EXPECT_TRUE(again.store().OpenTransactions().empty()) << "answered Complete this time";
    EXPECT_EQ(books->transactions.at(id).state, StoreLedger::State::Closed);
}

// As the App Store: the envelope names the store and carries the app receipt, which the
// validator reads back with the purchase in it; the platform is an iPhone's.
TEST(StoreStandIn, TheAppStoreModeCarriesTheAppReceipt) {
    LocalSdkSettings settings;
    settings.store.store = StandInStore::AppleAppStore;
    Harness h(settings);
    EXPECT_EQ(h.store().Platform().runtime, RuntimePlatform::IPhonePlayer);
    h.InitStore();
    Product purchase = Buy(h);
    ReceiptEnvelope envelope = ReadReceiptEnvelope(purchase.receipt);
    EXPECT_EQ(envelope.store, "AppleAppStore");
    EXPECT_EQ(envelope.transactionId, purchase.transactionId);
    EXPECT_FALSE(ReadGooglePlayReceipt(purchase.receipt).error.empty()) << "not a Google Play receipt";
    for (const std::string& appReceipt : {envelope.payload, h.store().AppReceipt()}) {
        AppleReceiptValidation read = ValidateAppleAppReceipt(appReceipt);
        ASSERT_TRUE(read.error.empty()) << read.error;
        EXPECT_EQ(read.receipt.bundleId, "com.quillamor.standin");
        ASSERT_EQ(read.receipt.inAppPurchaseReceipts.size(), 1u);
        EXPECT_EQ(read.receipt.inAppPurchaseReceipts[0].productId, "chip_1");
        EXPECT_EQ(read.receipt.inAppPurchaseReceipts[0].transactionId, purchase.transactionId);
        EXPECT_GT(read.receipt.inAppPurchaseReceipts[0].purchaseDateMs, 1700000000000);
    }
    EXPECT_FALSE(ValidateAppleAppReceipt("not base64!").error.empty());
    EXPECT_FALSE(ValidateAppleAppReceipt("e30=").error.empty()) << "{} is no receipt";
    Harness google;
    EXPECT_EQ(google.store().Platform().runtime, RuntimePlatform::Android);
    EXPECT_EQ(google.store().AppReceipt(), "");
}

}  // namespace
