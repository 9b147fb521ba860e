#include "tests/features/store/purchase_flow_fixture.h"

#include "features/store/my_iap_button_template.h"
#include "features/store/store_sdk.h"
#include "platform/ui/button.h"
#include "platform/ui/tap.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/store/api_post_android_inapp_purchase.h"
#include "server/requests/store/api_post_ios_inapp_purchase.h"

namespace Quillamor::Store::Testing {

using namespace Quillamor::Mgrs;
using namespace Quillamor::API;

void PurchaseFlowTest::SetUp() {
    APITest::SetUp();
    auto* players = world.CreateObject("PlayerMgr");
    auto* playerMgr = players->AddComponent<PlayerMgr>();
    playerMgr->_playerInfoHandler = playerInfo = players->AddComponent<PlayerMgr_PlayerInfoHandler>();
    playerMgr->_playerRedeemGiftResultHandler = redeemResults = players->AddComponent<PlayerMgr_PlayerRedeemGiftResultHandler>();
    auto* game = world.CreateObject("GameMgr");
    game->AddComponent<GameMgr>()->_gameProductHandler = catalogue = game->AddComponent<GameMgr_GameProductHandler>();
    auto& m = apiMgr->_apiMethods;
    m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
    m._apiGetGameProduct = AddTemplate<APIGetGameProduct>();
    m._apiPostAndroidInappPurchase = AddTemplate<APIPostAndroidInappPurchase>();
    m._apiPostiOSInappPurchase = AddTemplate<APIPostiOSInappPurchase>();
    buttonTemplate = LoadIAPButtonTemplate(world);
    ASSERT_NE(buttonTemplate, nullptr) << log.Text();
    LogIn();
    storeSettings.ledger = ledger;
}

void PurchaseFlowTest::TearDown() {
    Quillamor::StoreSdk::Of(world).Clear();
    sdk.reset();
}

void PurchaseFlowTest::StartPurchasing() {
    sdk = std::make_unique<quill::sdk::LocalSdk>(world, quill::sdk::LocalSdkSettings{.store = storeSettings});
    Quillamor::StoreSdk::Of(world).Use(&sdk->store());
    manager = MyIAPButtonManager::Instance();
    LoadCatalogue();
}

void PurchaseFlowTest::StopPurchasing() {
    for (auto* child : apiMgr->gameObject()->children())
        if (child->activeSelf()) world.Destroy(child);
    world.Destroy(manager->gameObject());
    Step();
    Quillamor::StoreSdk::Of(world).Clear();
    sdk.reset();
    manager = nullptr;
}

void PurchaseFlowTest::LoadCatalogue() {
    const size_t before = store().Count("Initialize");
    auto outcome = APITest::Record(false);
    APIGetGameProduct::PrepareAPI(APIGetGameProduct::Template(apiMgr->_apiMethods._apiGetGameProduct), outcome->request);
    ASSERT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
    ASSERT_EQ(outcome->success, 1) << log.Text();
    ASSERT_EQ(store().Count("Initialize"), before + 1);
    Step();  // the store answers in the next frame
    Step();
}

Quillamor::API::GameProductReply::IAPInfo PurchaseFlowTest::CatalogueRecord(const std::string& productId) const {
    const auto& c = *catalogue->_gameProduct;
    for (const auto* list : {&c.chip, &c.propsExp, &c.vip, &c.lvup, &c.dbUpRoulette, &c.propsReward, &c.renew, &c.festival, &c.special,
                             &c.first, &c.piggyBank})
        for (const auto& info : *list)
            if (info.id == productId) return info;
    ADD_FAILURE() << "no catalogue record for " << productId;
    return {};
}

MyIAPButton* PurchaseFlowTest::ShowButton(const std::string& productId, std::shared_ptr<Heard> heard) {
    quill::engine::GameObject* object = world.Instantiate(*buttonTemplate, uiMgr->_uiLayer2.Get());
    auto* button = object->GetComponent<MyIAPButton>();
    button->Init(CatalogueRecord(productId));
    button->onPurchaseComplete += [heard](const quill::sdk::Product& p) { heard->completed.push_back(p.id); };
    button->onPurchaseFailed += [heard](const quill::sdk::Product* p, quill::sdk::PurchaseFailureReason reason) {
        heard->failed.push_back((p != nullptr ? p->id : std::string("(none)")) + " " + std::string(quill::sdk::NameOf(reason)));
    };
    Step();
    return button;
}

MyIAPListener* PurchaseFlowTest::AddListener(std::shared_ptr<Heard> heard) {
    auto* listener = world.CreateObject("IAPListener")->AddComponent<MyIAPListener>();
    listener->onPurchaseComplete += [heard](const quill::sdk::Product& p) { heard->completed.push_back(p.id); };
    listener->onPurchaseFailed += [heard](const quill::sdk::Product* p, quill::sdk::PurchaseFailureReason reason) {
        heard->failed.push_back((p != nullptr ? p->id : std::string("(none)")) + " " + std::string(quill::sdk::NameOf(reason)));
    };
    return listener;
}

PurchaseFlowTest::Tapped PurchaseFlowTest::StartAndTap(const std::string& productId) {
    StartPurchasing();
    Tapped tapped{nullptr, std::make_shared<Heard>(), "", ""};
    tapped.button = ShowButton(productId, tapped.heard);
    tapped.chipsBefore = ServerChips();
    const std::string last = LastTransaction();
    if (TapButton(*tapped.button) && LastTransaction() != last) tapped.transactionId = LastTransaction();
    return tapped;
}

bool PurchaseFlowTest::TapButton(MyIAPButton& button) {
    auto* engineButton = button.GetComponent<quill::ui::Button>();
    return engineButton != nullptr && quill::ui::Tap(*engineButton);
}

std::string PurchaseFlowTest::ReceiptPath(const std::string& transactionId) const {
    const auto& transaction = ledger->transactions.at(transactionId);
    return Path("slot/api/products/android/" + transaction.purchase.id + "/" + transactionId + "/" +
                std::to_string(transaction.purchaseTimeMs) + "/purchase/");
}

bool PurchaseFlowTest::SettlePosts(int frames) {
    auto delivered = [&] {
        for (const auto& [id, transaction] : ledger->transactions)
            if (transaction.state == quill::sdk::StoreLedger::State::InFlight) return false;
        return true;
    };
    return StepUntil([&] { return delivered() && (manager == nullptr || manager->PostsInFlight().empty()) && LiveClones() == 0; }, frames);
}

Quillamor::UIs::UIPopupError* PurchaseFlowTest::NetworkLostAlert() {
    auto shown = [&] { return dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup()); };
    StepUntil([&] { return shown() != nullptr; }, 1200);
    Step();  // its buttons take taps from their first frame
    return shown();
}

std::string PurchaseFlowTest::ServerChips() {
    auto outcome = APITest::Record(false);
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(apiMgr->_apiMethods._apiGetPlayerInfo), outcome->request);
    EXPECT_TRUE(StepUntil([&] { return outcome->success + outcome->fail > 0; })) << log.Text();
    StepUntil([&] { return LiveClones() == 0; });
    return StoredChips();
}

std::string PurchaseFlowTest::StoredChips() const { return playerInfo->_playerInfo != nullptr ? playerInfo->_playerInfo->chips : ""; }

size_t PurchaseFlowTest::ReceiptPosts() const {
    size_t count = 0;
    for (const auto& request : server.Requests())
        if (request.path.find("/purchase/") != std::string::npos) ++count;
    return count;
}

size_t PurchaseFlowTest::PlayerInfoRequests() const { return server.Requests(Path("slot/api/player/")).size(); }

}  // namespace Quillamor::Store::Testing
