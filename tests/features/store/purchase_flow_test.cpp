#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/common.h"
#include "features/store/store_sdk.h"
#include "platform/ui/button.h"
#include "tests/features/store/purchase_flow_fixture.h"
#include "tests/support/digit_sum.h"

namespace Quillamor::Store::Testing {
namespace {

using quill::sdk::PurchaseFailureReason;
using quill::test::Fault;
using quill::test::FaultKind;
using PurchaseAnswer = quill::sdk::Answer<quill::sdk::NoData, PurchaseFailureReason>;

constexpr const char* kCoins = "quill.chip.small";  // 100000 coins and 10 VIP points in the catalogue


// The credentials of a purchase's receipt: none of them may reach a log line.
std::vector<std::string> Secrets(const quill::sdk::Product& purchase, const std::string& appReceipt) {
    std::vector<std::string> secrets{purchase.receipt, purchase.transactionId};
    const quill::sdk::ReceiptEnvelope envelope = quill::sdk::ReadReceiptEnvelope(purchase.receipt);
    secrets.push_back(envelope.payload.substr(0, 24));
    const quill::sdk::GooglePlayReceiptFields google = quill::sdk::ReadGooglePlayReceipt(purchase.receipt);
    if (google.error.empty()) secrets.push_back(google.purchaseToken);
    if (!appReceipt.empty()) secrets.push_back(appReceipt.substr(0, 24));
    return secrets;
}

// One purchase from the tap to the confirmation, by each store: one receipt post by the store's
// route, one player-record refresh, one confirmation, one event, the balance up once, and no
// credential in the log.
TEST_F(PurchaseFlowTest, OnePurchaseGoesFromTheTapToTheConfirmationOnce) {
    for (auto kind : {quill::sdk::StandInStore::GooglePlay, quill::sdk::StandInStore::AppleAppStore}) {
        const bool apple = kind == quill::sdk::StandInStore::AppleAppStore;
        SCOPED_TRACE(apple ? "App Store" : "Google Play");
        storeSettings.store = kind;
        storeSettings.ledger = ledger = std::make_shared<quill::sdk::StoreLedger>();  // an account of that store
        StartPurchasing();
        auto heard = std::make_shared<Heard>();
        MyIAPButton* button = ShowButton(kCoins, heard);
        ASSERT_TRUE(button->gameObject()->activeSelf()) << log.Text();
        const std::string before = ServerChips();
        server.ClearRequests();
        log.Clear();

        ASSERT_TRUE(TapButton(*button));
        ASSERT_TRUE(SettlePosts()) << log.Text();
        const std::string id = LastTransaction();
        const quill::sdk::Product& purchase = ledger->transactions.at(id).purchase;

        auto posts = server.Requests(Path(std::string("slot/api/products/") + (apple ? "ios/" : "android/") + kCoins + "/" + id + "/" +
                                          std::to_string(ledger->transactions.at(id).purchaseTimeMs) + "/purchase/"));
        ASSERT_EQ(posts.size(), 1u) << log.Text();
        EXPECT_EQ(ReceiptPosts(), 1u);
        EXPECT_EQ(PlayerInfoRequests(), 1u);
        EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 1u);
        EXPECT_EQ(store().LastParameters("ProcessPurchase answered")["answer"], "Pending");
        EXPECT_EQ(store().ClosedTransactions(), std::vector<std::string>{id});
        EXPECT_EQ(heard->completed, std::vector<std::string>{kCoins});
        for (const std::string& secret : Secrets(purchase, store().AppReceipt()))
            EXPECT_EQ(log.Text().find(secret), std::string::npos) << "a credential in the log:\n" << log.Text();
        EXPECT_TRUE(log.Contains("ConfirmPendingPurchase()")) << log.Text();
        EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "100000"));
        StopPurchasing();
        world.Destroy(button->gameObject());
    }
}

// Store failures reach the first button of the product, else the listener, else a warning; none
// is posted. Purchasing that never initialised fails at once as unavailable.
TEST_F(PurchaseFlowTest, StoreFailuresGoToTheButtonThenTheListenerThenTheLog) {
    struct Case {
        const char* what;
        std::optional<PurchaseAnswer> answer;  // none: the store never initialised
        bool button;
        bool listener;
        std::string buttonHears;
        std::string listenerHears;
        std::string warning;
    };
    const std::string failed = "Failed purchase not correctly handled for product \"" + std::string(kCoins) + "\"";
    const Case cases[] = {
        {"player cancels", PurchaseAnswer::Cancel(), true, true, std::string(kCoins) + " UserCancelled", "", ""},
        {"payment declined", PurchaseAnswer::Fail(PurchaseFailureReason::PaymentDeclined), true, false,
         std::string(kCoins) + " PaymentDeclined", "", ""},
        {"duplicate, listener only", PurchaseAnswer::Fail(PurchaseFailureReason::DuplicateTransaction), false, true, "",
         std::string(kCoins) + " DuplicateTransaction", ""},
        {"pending elsewhere, nobody", PurchaseAnswer::Fail(PurchaseFailureReason::ExistingPurchasePending), false, false, "", "", failed},
        {"not initialised", std::nullopt, true, false, "(none) PurchasingUnavailable", "",
         "Purchase failed because Purchasing was not initialized correctly"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.answer) {
            sdk = std::make_unique<quill::sdk::LocalSdk>(world, quill::sdk::LocalSdkSettings{.store = storeSettings});
            sdk->store().ScriptInitialize(quill::sdk::Answer<quill::sdk::NoData, quill::sdk::InitializationFailureReason>::Fail(
                quill::sdk::InitializationFailureReason::AppNotKnown));
            Quillamor::StoreSdk::Of(world).Use(&sdk->store());
            manager = MyIAPButtonManager::Instance();
            LoadCatalogue();
            EXPECT_TRUE(log.Contains("Purchasing failed to initialize. Reason: AppNotKnown")) << log.Text();
        } else {
            StartPurchasing();
            store().ScriptPurchase(*c.answer);
        }
        auto buttonHeard = std::make_shared<Heard>();
        auto listenerHeard = std::make_shared<Heard>();
        MyIAPListener* listener = c.listener ? AddListener(listenerHeard) : nullptr;
        MyIAPButton* button = ShowButton(kCoins, buttonHeard);
        // Not initialised, the button hides; the screen still asks for the purchase.
        if (c.answer && !c.button) button->gameObject()->SetActive(false);
        server.ClearRequests();
        log.Clear();
        if (c.answer && !c.button) {
            manager->InitiatePurchase(kCoins);
        } else if (c.answer) {
            ASSERT_TRUE(TapButton(*button));
        } else {
            manager->activeButtons.emplace_back(button);  // as a screen showing it regardless would
            button->PurchaseProduct();
        }
        for (int i = 0; i < 5; ++i) Step();
        EXPECT_EQ(buttonHeard->failed, c.buttonHears.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.buttonHears});
        EXPECT_EQ(listenerHeard->failed, c.listenerHears.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.listenerHears});
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(c.warning)) << log.Text();
        }
        EXPECT_EQ(ReceiptPosts(), 0u);
        if (listener != nullptr) world.Destroy(listener->gameObject());
        world.Destroy(button->gameObject());
        StopPurchasing();
    }
}

// "Network Lost": Retry posts the same purchase again and it is confirmed once; Cancel leaves it
// open with the store, unreported, and the game started again posts it and it is granted once.
// The bypass switch is on throughout: it never turns the refused receipts into accepted ones.
TEST_F(PurchaseFlowTest, NetworkLostRetryConfirmsAndCancelLeavesThePurchaseForTheNextStart) {
    apiMgr->_byPass = true;
    for (const char* choice : {"Retry", "Cancel"}) {
        SCOPED_TRACE(choice);
        auto [button, heard, before, id] = StartAndTap(kCoins);
        ASSERT_FALSE(id.empty());
        server.InjectFault({.kind = FaultKind::Fail, .path = ReceiptPath(id), .times = 10, .code = "500", .message = "busy"});
        auto* alert = NetworkLostAlert();
        ASSERT_NE(alert, nullptr) << log.Text();
        EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 0u);
        EXPECT_EQ(store().OpenTransactions(), std::vector<std::string>{id});
        server.ClearFaults();
        ASSERT_TRUE(APITest::TapButton(*alert, choice));
        ASSERT_TRUE(SettlePosts()) << log.Text();
        if (std::string(choice) == "Retry") {
            EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 1u);
            EXPECT_EQ(heard->completed, std::vector<std::string>{kCoins});
        } else {
            EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 0u);
            EXPECT_TRUE(heard->completed.empty());
            EXPECT_EQ(store().OpenTransactions(), std::vector<std::string>{id});
            EXPECT_TRUE(log.Contains("The purchase stays open with the store")) << log.Text();
            world.Destroy(button->gameObject());
            StopPurchasing();
            LogIn();
            StartPurchasing();
            ASSERT_TRUE(SettlePosts()) << log.Text();
            EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 1u);
            EXPECT_TRUE(store().OpenTransactions().empty());
        }
        EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "100000"));
        StopPurchasing();
    }
}

// The game stops while the post is on its way, unanswered or accepted without the answer
// arriving: started again, the store delivers the purchase again, it is posted, confirmed, and the
// balance is up once.
TEST_F(PurchaseFlowTest, APurchaseCutOffByAStopIsPostedAgainAndGrantedOnce) {
    struct Case {
        const char* what;
        Fault fault;
    };
    const Case cases[] = {
        {"post unanswered", {.kind = FaultKind::Delay, .times = 1, .delayMs = 4000}},
        {"accepted, answer lost", {.kind = FaultKind::Drop, .times = 0, .afterRoute = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto [button, heard, before, id] = StartAndTap(kCoins);
        ASSERT_FALSE(id.empty());
        Fault fault = c.fault;
        fault.path = ReceiptPath(id);
        server.InjectFault(fault);
        ASSERT_TRUE(StepUntil([&] { return !server.Requests(fault.path).empty(); })) << log.Text();
        world.Destroy(button->gameObject());
        StopPurchasing();
        server.ClearFaults();
        EXPECT_NE(ledger->transactions.at(id).state, quill::sdk::StoreLedger::State::Closed);

        StartPurchasing();
        ASSERT_TRUE(SettlePosts()) << log.Text();
        EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 1u) << log.Text();
        EXPECT_EQ(ledger->transactions.at(id).state, quill::sdk::StoreLedger::State::Closed);
        EXPECT_TRUE(heard->completed.empty());
        EXPECT_EQ(ServerChips(), quill::test::PlusDigits(before, "100000"));
        StopPurchasing();
    }
}

// A purchase delivered again while its post is under way is not posted a second time.
TEST_F(PurchaseFlowTest, APurchaseDeliveredAgainWhilePostedIsNotPostedTwice) {
    StartPurchasing();
    auto heard = std::make_shared<Heard>();
    MyIAPButton* button = ShowButton(kCoins, heard);
    server.ClearRequests();
    ASSERT_TRUE(TapButton(*button));
    server.InjectFault({.kind = FaultKind::Delay, .path = ReceiptPath(LastTransaction()), .delayMs = 1500});
    ASSERT_TRUE(StepUntil([&] { return ReceiptPosts() == 1; }));
    LoadCatalogue();  // the catalogue again: the store starts again and delivers what is open
    EXPECT_GE(store().Count("ProcessPurchase answered"), 2u);
    ASSERT_TRUE(SettlePosts()) << log.Text();
    EXPECT_EQ(ReceiptPosts(), 1u);
    EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 1u);
    EXPECT_EQ(heard->completed, std::vector<std::string>{kCoins});
}

// Routing: of two buttons of one product only the first enabled hears; a disabled button starts
// nothing; a second Init adds no second purchase; a purchase no button claims goes to the
// listener once accepted; a button gone before the answer hears nothing while the purchase is
// confirmed.
TEST_F(PurchaseFlowTest, PurchasesReachOnlyTheButtonOnShowThatCameFirst) {
    StartPurchasing();
    auto first = std::make_shared<Heard>();
    auto second = std::make_shared<Heard>();
    MyIAPButton* a = ShowButton(kCoins, first);
    MyIAPButton* b = ShowButton(kCoins, second);
    b->Init(CatalogueRecord(kCoins));  // bound twice: still one purchase a tap
    ASSERT_TRUE(TapButton(*b));
    ASSERT_TRUE(SettlePosts());
    EXPECT_EQ(store().Count("InitiatePurchase"), 1u);
    EXPECT_EQ(first->completed, std::vector<std::string>{kCoins});
    EXPECT_TRUE(second->completed.empty());
    store().ScriptPurchase(PurchaseAnswer::Cancel());
    ASSERT_TRUE(TapButton(*b));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(first->failed, std::vector<std::string>{std::string(kCoins) + " UserCancelled"});
    EXPECT_TRUE(second->failed.empty());

    a->SetEnabled(false);
    b->SetEnabled(false);
    EXPECT_TRUE(manager->activeButtons.empty());
    EXPECT_TRUE(TapButton(*b));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(store().Count("InitiatePurchase"), 2u) << "a disabled button starts nothing";

    auto listened = std::make_shared<Heard>();
    AddListener(listened);
    b->SetEnabled(true);
    ASSERT_TRUE(TapButton(*b));
    server.InjectFault({.kind = FaultKind::Delay, .path = ReceiptPath(LastTransaction()), .delayMs = 300});
    ASSERT_TRUE(StepUntil([&] { return !manager->PostsInFlight().empty(); }));
    world.Destroy(b->gameObject());  // its popup closes before the server answers
    Step();
    ASSERT_TRUE(SettlePosts());
    EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 2u);
    EXPECT_TRUE(second->completed.empty());
    EXPECT_TRUE(listened->completed.empty()) << "the button had it";

    manager->InitiatePurchase(kCoins);  // no button on show
    ASSERT_TRUE(SettlePosts());
    EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 3u);
    EXPECT_EQ(listened->completed, std::vector<std::string>{kCoins});
}

// A catalogue with no products registers none; every button hides itself.
TEST_F(PurchaseFlowTest, AnEmptyCatalogueHidesEveryButton) {
    server.InjectFault({.kind = FaultKind::Body,
                        .path = Path("slot/api/products/android/"),
                        .body = R"({"success":"true","chip":[],"propsExp":[],"vip":[],"lvup":[],"dbUpRoulette":[],"propsReward":[],)"
                                R"("renew":[],"festival":[],"special":[],"first":[],"piggyBank":[]})"});
    StartPurchasing();
    EXPECT_TRUE(store().LastParameters("Initialize")["productIds"].empty());
    EXPECT_TRUE(log.Contains("Purchasing failed to initialize. Reason: NoProductsAvailable")) << log.Text();
    Quillamor::API::GameProductReply::IAPInfo info;
    info.id = kCoins;
    quill::engine::GameObject* object = world.Instantiate(*buttonTemplate, uiMgr->_uiLayer2.Get());
    object->GetComponent<MyIAPButton>()->Init(info);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_TRUE(log.Contains("Product data is null, Destory this Game Object")) << log.Text();
    EXPECT_TRUE(manager->activeButtons.empty());
}

// The double-up wheel product keeps the wheel's gift and asks for no player record.
TEST_F(PurchaseFlowTest, TheDoubleUpWheelPurchaseKeepsTheWheelGift) {
    StartPurchasing();
    auto heard = std::make_shared<Heard>();
    MyIAPButton* button = ShowButton(Common::IAP_DBUP_WHEEL_PRODUCT_ID, heard);
    ASSERT_TRUE(button->gameObject()->activeSelf()) << "the catalogue sells it";
    server.ClearRequests();
    ASSERT_TRUE(TapButton(*button));
    ASSERT_TRUE(SettlePosts()) << log.Text();
    EXPECT_EQ(PlayerInfoRequests(), 0u);
    ASSERT_NE(redeemResults->wheelRedeemResult, nullptr) << log.Text();
    EXPECT_EQ(redeemResults->wheelRedeemResult->giftTypeCode, "DBUP_ROULETTE");
    EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 1u);
    EXPECT_EQ(heard->completed, std::vector<std::string>{Common::IAP_DBUP_WHEEL_PRODUCT_ID});
}

// Restore asks the store by the platform it reports.
TEST_F(PurchaseFlowTest, RestoreFollowsThePlatformTable) {
    using quill::sdk::AndroidStore;
    using quill::sdk::RuntimePlatform;
    struct Case {
        RuntimePlatform runtime;
        AndroidStore androidStore;
        const char* call;  // the store call made, or none
        const char* line;  // the log line that follows
    };
    const Case cases[] = {
        {RuntimePlatform::WSAPlayerX64, AndroidStore::GooglePlay, "RestoreTransactions", nullptr},
        {RuntimePlatform::IPhonePlayer, AndroidStore::GooglePlay, "RestoreTransactions", "Transactions restored: True"},
        {RuntimePlatform::tvOS, AndroidStore::GooglePlay, "RestoreTransactions", "Transactions restored: True"},
        {RuntimePlatform::Android, AndroidStore::SamsungApps, "RestoreTransactions", "Transactions restored: True"},
        {RuntimePlatform::Android, AndroidStore::CloudMoolah, "RestoreTransactionsByIdState", "Transactions restored: True"},
        {RuntimePlatform::Android, AndroidStore::GooglePlay, nullptr, "Android is not a supported platform for the Codeless IAP restore button"},
        {RuntimePlatform::LinuxPlayer, AndroidStore::GooglePlay, nullptr,
         "LinuxPlayer is not a supported platform for the Codeless IAP restore button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(quill::sdk::NameOf(c.runtime));
        storeSettings.platform = quill::sdk::StorePlatform{c.runtime, c.androidStore};
        StartPurchasing();
        quill::engine::GameObject* object = world.Instantiate(*buttonTemplate, uiMgr->_uiLayer2.Get());
        object->SetActive(false);
        auto* restore = object->GetComponent<MyIAPButton>();
        restore->buttonType = MyIAPButton::ButtonType::Restore;
        object->SetActive(true);
        restore->Init({});
        log.Clear();
        ASSERT_TRUE(TapButton(*restore));
        for (int i = 0; i < 3; ++i) Step();
        for (const char* call : {"RestoreTransactions", "RestoreTransactionsByIdState"})
            EXPECT_EQ(store().Count(call), c.call != nullptr && std::string(c.call) == call ? 1u : 0u) << call;
        if (c.line != nullptr) {
            EXPECT_TRUE(log.Contains(c.line)) << log.Text();
        }
        EXPECT_FALSE(log.Contains("Transactions restored") && c.line == nullptr) << log.Text();
        world.Destroy(object);
        StopPurchasing();
    }
}

// A delivered purchase whose receipt cannot be posted as it is stays unconfirmed, logged without
// its receipt, and is not taken for one under way (the store's next delivery is tried afresh).
// A second listener takes over from the first with a warning.
TEST_F(PurchaseFlowTest, APurchaseWhoseReceiptDoesNotReadStaysOpen) {
    StartPurchasing();
    quill::sdk::Product other = *store().FindProduct("quill.chip.large");
    const std::string foreign = quill::sdk::MakeGooglePlayReceipt({"GPA.0000-0000-0000-77777", "com.quillamor.standin", kCoins, 1766700000000,
                                                                   "token-of-another-product-purchase", "stand-in-unsigned"});
    struct Case {
        const char* what;
        std::string receipt;
    };
    const Case cases[] = {
        {"not JSON", "{\"Store\":\"GooglePlay\",\"TransactionID\":\"GPA.1\",\"Payload\":\"receipt-secret-text"},
        {"no store named", R"({"TransactionID":"GPA.2","Payload":"{}"})"},
        {"payload not JSON", R"({"Store":"GooglePlay","TransactionID":"GPA.3","Payload":"receipt-secret-text"})"},
        {"another product's receipt", foreign},
    };
    server.ClearRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        other.transactionId = std::string("unreadable-") + c.what;
        other.receipt = c.receipt;
        EXPECT_EQ(manager->ProcessPurchase(other), quill::sdk::PurchaseProcessingResult::Pending);
        EXPECT_TRUE(manager->PostsInFlight().empty());
        EXPECT_TRUE(log.Contains("is not posted")) << log.Text();
        EXPECT_FALSE(log.Contains("receipt-secret-text") || log.Contains("token-of-another")) << log.Text();
    }
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(ReceiptPosts(), 0u);
    EXPECT_EQ(store().Count("ConfirmPendingPurchase"), 0u);

    auto first = std::make_shared<Heard>();
    AddListener(first);
    AddListener(std::make_shared<Heard>());
    EXPECT_TRUE(log.Contains("There is more than one active IAPListener. Only the most recent IAPListener will receive purchase events."));
}

}  // namespace
}  // namespace Quillamor::Store::Testing
