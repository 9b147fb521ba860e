#include "app/request_templates.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "server/requests/catalogue/api_get_all_casino_n_room.h"
#include "server/requests/catalogue/api_get_all_room_theme_jackpot.h"
#include "server/requests/catalogue/api_get_asset_bundle_list.h"
#include "server/requests/catalogue/api_get_asset_list.h"
#include "server/requests/catalogue/api_get_game_config.h"
#include "server/requests/catalogue/api_get_game_product.h"
#include "server/requests/catalogue/api_get_icons_detail.h"
#include "server/requests/catalogue/api_get_promotion_info.h"
#include "server/requests/catalogue/api_get_special_promotion.h"
#include "server/requests/player/api_get_piggy_bank.h"
#include "server/requests/player/api_get_player_daily_gift.h"
#include "server/requests/player/api_get_player_gift.h"
#include "server/requests/player/api_get_player_inbox.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_mission.h"
#include "server/requests/player/api_get_player_msg_notice.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/player/api_get_player_used_asset.h"
#include "server/requests/session/api_apple_login.h"
#include "server/requests/session/api_facebook_login.h"
#include "server/requests/session/api_post_apple_register.h"
#include "server/requests/session/api_post_facebook_register.h"
#include "server/requests/session/api_post_login.h"
#include "server/requests/session/api_post_register.h"
#include "server/requests/session/api_put_update_player_bind_apple_acc.h"
#include "server/requests/session/api_put_update_player_bind_fb_acc.h"
#include "server/requests/social/api_post_player_ranking.h"
#include "server/requests/spin/api_create_mini_game_bonus.h"
#include "server/requests/spin/api_get_room_theme_jackpot.h"
#include "server/requests/spin/api_get_room_tournament.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/requests/spin/api_post_player_enter_room.h"
#include "server/requests/spin/api_post_player_leave_room.h"
#include "server/requests/social/api_put_redeem.h"
#include "server/requests/social/api_put_redeem_spin_progress_gift.h"
#include "server/requests/store/api_post_android_inapp_purchase.h"
#include "server/requests/store/api_post_ios_inapp_purchase.h"

namespace {

// A template is an inactive child of the manager's object: it never sends, its clones do.
template <class Request>
void Add(Quillamor::Mgrs::APIMgr& api, Quillamor::Mgrs::APIMgr::APIMethod::Slot& slot) {
    quill::engine::GameObject* object = api.world().CreateObject(std::string(Request::kTypeName), api.gameObject());
    object->SetActive(false);
    slot = object->AddComponent<Request>();
}

}  // namespace

void BuildRequestTemplates(Quillamor::Mgrs::APIMgr& api) {
    auto& m = api._apiMethods;
    Add<Quillamor::API::APIGetPlayerInfo>(api, m._apiGetPlayerInfo);
    Add<Quillamor::API::APIGetAllCasinoNRoom>(api, m._apiGetAllCasinoNRoom);
    Add<Quillamor::API::APIGetPlayerGift>(api, m._apiGetPlayerGift);
    Add<Quillamor::API::APIGetGameProduct>(api, m._apiGetGameProduct);
    Add<Quillamor::API::APIGetGameConfig>(api, m._apiGetGameConfig);
    Add<Quillamor::API::APIGetAssetBundleList>(api, m._apiGetAssetBundleList);
    Add<Quillamor::API::APIGetAssetList>(api, m._apiGetAssetList);
    Add<Quillamor::API::APIGetPlayerUsedAsset>(api, m._apiGetPlayerUsedAsset);
    Add<Quillamor::API::APIGetAllRoomThemeJackpot>(api, m._apiGetAllRoomThemeJackpot);
    Add<Quillamor::API::APIGetPlayerProfile>(api, m._apiGetPlayerProfile);
    Add<Quillamor::API::APIGetPlayerMission>(api, m._apiGetPlayerMission);
    Add<Quillamor::API::APIGetPlayerMsgNotice>(api, m._apiGetPlayerMsgNotice);
    Add<Quillamor::API::APIGetSpecialPromotion>(api, m._apiGetSpecialPromotion);
    Add<Quillamor::API::APIGetPromotionInfo>(api, m._apiGetPromotionList);
    Add<Quillamor::API::APIGetPlayerInbox>(api, m._apiGetPlayerInbox);
    Add<Quillamor::API::APIGetPlayerDailyGift>(api, m._apiGetPlayerDailyGift);
    Add<Quillamor::API::APIGetPiggyBank>(api, m._apiGetPiggyBank);
    Add<Quillamor::API::APIPostPlayerRanking>(api, m._APIPostPlayerRanking);
    Add<Quillamor::API::APIPutRedeem>(api, m._apiPutRedeem);
    Add<Quillamor::API::APIPutRedeemSpinProgressGift>(api, m._apiPutRedeemSpinProgressGift);
    Add<Quillamor::API::APIPostLogin>(api, m._apiPostLogin);
    Add<Quillamor::API::APIPostRegister>(api, m._apiPostRegister);
    Add<Quillamor::API::APIAppleLogin>(api, m._apiAppleLogin);
    Add<Quillamor::API::APIPostAppleRegister>(api, m._apiAppleRegister);
    Add<Quillamor::API::APIPutUpdatePlayerBindAppleAcc>(api, m._apiAppleBind);
    Add<Quillamor::API::APIFacebookLogin>(api, m._apiFacebookLogin);
    Add<Quillamor::API::APIPostFacebookRegister>(api, m._apiFacebookRegister);
    Add<Quillamor::API::APIPutUpdatePlayerBindFBAcc>(api, m._apiPutUpdatePlayerBindFBAcc);
    // Entering, playing and leaving a room.
    Add<Quillamor::API::APIPostPlayerEnterRoom>(api, m._apiPostPlayerEnterRoom);
    Add<Quillamor::API::APIGetRoomTournament>(api, m._apiGetRoomTournament);
    Add<Quillamor::API::APIGetRoomThemeJackpot>(api, m._apiGetRoomThemeJackpot);
    Add<Quillamor::API::APIGetIconsDetail>(api, m._apiGetIconsDetail);
    Add<Quillamor::API::APIPostCreateSlotBet>(api, m._apiPostCreateSlotBetGame);
    Add<Quillamor::API::APICreateMiniGameBonus>(api, m._apiPostCreateMiniGameBonus);
    Add<Quillamor::API::APIPostPlayerLeaveRoom>(api, m._apiPostPlayerLeaveRoom);
    Add<Quillamor::API::APIPostAndroidInappPurchase>(api, m._apiPostAndroidInappPurchase);
    Add<Quillamor::API::APIPostiOSInappPurchase>(api, m._apiPostiOSInappPurchase);
}
