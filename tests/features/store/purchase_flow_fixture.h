#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/store/my_iap_button.h"
#include "features/store/my_iap_button_manager.h"
#include "features/store/my_iap_listener.h"
#include "platform/sdk/local_sdk.h"
#include "platform/sdk/purchase_receipt.h"
#include "server/records/game_product_reply.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::Store::Testing {

// What a purchase button or listener told its screen.
struct Heard {
    std::vector<std::string> completed;  // product ids
    std::vector<std::string> failed;     // "<product id> <reason>"
};

// The request scene signed in at the stand-in server, with the player and game stores, the
// catalogue, player-record and receipt templates, the purchase manager and the store stand-in over
// books of its own (`ledger`) that outlive a restart of the purchase side.
class PurchaseFlowTest : public Quillamor::API::Testing::APITest {
protected:
    std::shared_ptr<quill::sdk::StoreLedger> ledger = std::make_shared<quill::sdk::StoreLedger>();
    quill::sdk::StoreStandInSettings storeSettings;
    std::unique_ptr<quill::sdk::LocalSdk> sdk;
    Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* playerInfo = nullptr;
    Quillamor::Mgrs::PlayerMgr_PlayerRedeemGiftResultHandler* redeemResults = nullptr;
    Quillamor::Mgrs::GameMgr_GameProductHandler* catalogue = nullptr;
    MyIAPButtonManager* manager = nullptr;
    std::shared_ptr<quill::engine::Template> buttonTemplate;

    void SetUp() override;
    void TearDown() override;

    quill::sdk::LocalPurchaseClient& store() { return sdk->store(); }

    // The store (over the same books), the manager and the catalogue, as a game starting again.
    void StartPurchasing();
    // The game stops: its purchase side goes, with every request on its way.
    void StopPurchasing();
    // Asks the server for the catalogue; steps until the store has answered the initialisation.
    void LoadCatalogue();
    // The catalogue record of a product id, as the server sent it.
    Quillamor::API::GameProductReply::IAPInfo CatalogueRecord(const std::string& productId) const;

    // A purchase button of the template on the input layer, bound to `productId`; what it tells
    // its screen goes to `heard`.
    MyIAPButton* ShowButton(const std::string& productId, std::shared_ptr<Heard> heard);
    MyIAPListener* AddListener(std::shared_ptr<Heard> heard);
    // Starts purchasing, shows a button of the product, notes the balance the server holds and
    // taps the button: the store has made its transaction (empty when the tap did nothing).
    struct Tapped {
        MyIAPButton* button;
        std::shared_ptr<Heard> heard;
        std::string chipsBefore;
        std::string transactionId;
    };
    Tapped StartAndTap(const std::string& productId);
    // Taps the button through the input path; true when the tap clicked it.
    bool TapButton(MyIAPButton& button);

    // The request path of a purchase's receipt post (Google Play), from the store's books.
    std::string ReceiptPath(const std::string& transactionId) const;
    // The transaction the store made last.
    std::string LastTransaction() const { return ledger->order.empty() ? "" : ledger->order.back(); }

    // Steps until the "Network Lost" alert takes taps; null when it does not come.
    Quillamor::UIs::UIPopupError* NetworkLostAlert();
    // Steps until the store has delivered every purchase, no receipt post is under way and no
    // request is live.
    bool SettlePosts(int frames = 2400);
    // The player's balance the stand-in server holds now (a fresh player record).
    std::string ServerChips();
    // The balance in the stored player record.
    std::string StoredChips() const;
    size_t ReceiptPosts() const;
    size_t PlayerInfoRequests() const;
};

}  // namespace Quillamor::Store::Testing
