#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/framework/provided.h"
#include "server/api/data_api_text.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/social/api_get_friend_profile.h"
#include "server/requests/social/api_post_create_friend_gift.h"
#include "server/requests/social/api_post_fb_friend_invite.h"
#include "server/requests/social/api_post_player_ranking.h"
#include "server/requests/social/api_put_delete_player_favour_game.h"
#include "server/requests/social/api_put_redeem.h"
#include "server/requests/social/api_put_redeem_spin_progress_gift.h"
#include "server/requests/social/api_put_update_player_favour_game.h"
#include "server/requests/store/api_post_android_inapp_purchase.h"
#include "server/requests/store/api_post_buy_product_item.h"
#include "server/requests/store/api_post_ios_inapp_purchase.h"
#include "server/state/game_mgr.h"
#include "server/state/player_mgr.h"
#include "server/ties/facebook_login_record_source.h"
#include "tests/server/api/api_fixture.h"

namespace Quillamor::API::Testing {

// The Facebook manager's login record, as a test sets it.
class FacebookLoginRecordDouble : public quill::engine::Component, public IFacebookLoginRecordSource {
    QUILL_COMPONENT(FacebookLoginRecordDouble)
public:
    quill::data::OrderedJson record;
    quill::data::OrderedJson FacebookLoginRecord() const override { return record; }
};

// The request scene with the stores these requests fill, every template of them in its field, the
// player signed in and sitting in room 101.
class SocialTest : public APITest {
protected:
    Quillamor::Mgrs::PlayerMgr* playerMgr = nullptr;
    Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler* playerInfo = nullptr;
    Quillamor::Mgrs::PlayerMgr_PlayerRedeemGiftResultHandler* redeemResults = nullptr;
    Quillamor::Mgrs::PlayerMgr_PlayerRankingHandler* rankings = nullptr;

    void SetUp() override {
        APITest::SetUp();
        quill::engine::GameObject* players = world.CreateObject("PlayerMgr");
        playerMgr = players->AddComponent<Quillamor::Mgrs::PlayerMgr>();
        playerInfo = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler>();
        redeemResults = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerRedeemGiftResultHandler>();
        rankings = players->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerRankingHandler>();
        playerMgr->_playerInfoHandler = playerInfo;
        playerMgr->_playerRedeemGiftResultHandler = redeemResults;
        playerMgr->_playerRankingHandler = rankings;
        quill::engine::GameObject* game = world.CreateObject("GameMgr");
        auto* rooms = game->AddComponent<Quillamor::Mgrs::GameMgr_AllCasinoNRoomHandler>();
        rooms->_selectedRoomId = "101";
        game->AddComponent<Quillamor::Mgrs::GameMgr>()->_allCasinoNRoomHandler = rooms;

        auto& m = apiMgr->_apiMethods;
        m._apiGetPlayerInfo = AddTemplate<APIGetPlayerInfo>();
        m._apiPostAndroidInappPurchase = android = AddTemplate<APIPostAndroidInappPurchase>();
        m._apiPostiOSInappPurchase = ios = AddTemplate<APIPostiOSInappPurchase>();
        m._apiPostBuyProductItem = AddTemplate<APIPostBuyProductItem>();
        m._apiPutRedeem = redeem = AddTemplate<APIPutRedeem>();
        m._apiPutRedeemSpinProgressGift = AddTemplate<APIPutRedeemSpinProgressGift>();
        m._APIGetFriendInfo = AddTemplate<APIGetFriendProfile>();
        m._APIPostPlayerRanking = AddTemplate<APIPostPlayerRanking>();
        m._apiFacebookFriendInvite = AddTemplate<APIPostFBFriendInvite>();
        m._APIPostCreateFriendGift = AddTemplate<APIPostCreateFriendGift>();
        m._apiPutUpdatePlayerFavourGame = AddTemplate<APIPutUpdatePlayerFavourGame>();
        m._apiPutDeletePlayerFavourGame = AddTemplate<APIPutDeletePlayerFavourGame>();
        LogIn();
        server.ClearRequests();
    }

    // Prepares a call of T on its template in `field` with `data` as its argument.
    template <class T>
    std::shared_ptr<Outcome> Start(Quillamor::Mgrs::APIMgr::APIMethod::Slot& field, std::shared_ptr<Quillamor::Data::DataNode> data = nullptr,
                                   bool retry = false) {
        auto outcome = Record(retry);
        outcome->request->data = std::move(data);
        T::PrepareAPI(T::Template(field), outcome->request);
        return outcome;
    }

    // Runs the call to its end, and the frames after it, so follow-up requests have gone too.
    void Finish(const Outcome& outcome) {
        ASSERT_TRUE(StepUntil([&] { return outcome.success + outcome.fail > 0; })) << log.Text();
        StepUntil([&] { return LiveClones() == 0; });
    }

    template <class T>
    std::shared_ptr<Outcome> Call(Quillamor::Mgrs::APIMgr::APIMethod::Slot& field, std::shared_ptr<Quillamor::Data::DataNode> data = nullptr) {
        auto outcome = Start<T>(field, std::move(data));
        Finish(*outcome);
        return outcome;
    }

    static std::shared_ptr<Quillamor::Data::API::DataAPIText> Text(std::string text) {
        return std::make_shared<Quillamor::Data::API::DataAPIText>(std::move(text));
    }

    void SetAndroidPurchase(std::string productId, std::string orderId, std::string token = "purchase-token-1") {
        android->_productId = std::move(productId);
        android->_orderId = std::move(orderId);
        android->purchaseTime = "1766700000000";
        android->_purchaseToken = std::move(token);
        android->numOfFD = 2;
    }

    void SetIOSPurchase(std::string productId, std::string transactionId, std::string receipt = "UkVDRUlQVA==") {
        ios->_productId = std::move(productId);
        ios->_transcationId = std::move(transactionId);
        ios->_purchaseDateMs = 1766700000123;
        ios->_receiptData = std::move(receipt);
        ios->numOfFD = 0;
    }

    // The player's balance in the player record the last refresh stored.
    std::string StoredChips() const { return playerInfo->_playerInfo != nullptr ? playerInfo->_playerInfo->chips : ""; }

    APIGetPlayerInfo* PlayerInfoTemplate() { return APIGetPlayerInfo::Template(apiMgr->_apiMethods._apiGetPlayerInfo); }

    size_t PlayerInfoRequests() { return server.Requests(Path("slot/api/player/")).size(); }

    APIPostAndroidInappPurchase* android = nullptr;
    APIPostiOSInappPurchase* ios = nullptr;
    APIPutRedeem* redeem = nullptr;
};

}  // namespace Quillamor::API::Testing
