#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/decimal.h"
#include "platform/engine/component.h"

// The game's shared constants: the server hosts (filled by the server-mode manager at start-up),
// the request paths relative to the REST host, the preference keys, two small enumerations and
// the money text. A scene component that carries only static members.
class Common : public quill::engine::Component {
    QUILL_COMPONENT(Common)
public:
    // Hosts, empty until the server mode is applied.
    static inline std::string API_HOST_URL;
    static inline std::string API_HOST_URL_JSON;  // documents and content bundles
    static inline std::string SOCKET_IO_HOST_URL;

    // The store product that buys the lucky wheel's double-up spin: its receipt brings a wheel gift
    // in place of coins.
    static inline std::string IAP_DBUP_WHEEL_PRODUCT_ID = "quill.wheel.dbup";

    // Paths; "{0}", "{1}", "{2}" are filled by the request. The game-config document lies on the
    // JSON host.
    static constexpr std::string_view API_SUBPATH_GET_GAME_CONFIG = "slot/gameConfig.js";
    static constexpr std::string_view API_SUBPATH_POST_LOGIN = "slot/auth/player/device/";
    static constexpr std::string_view API_SUBPATH_POST_REGISTER = "slot/auth/player/register/device/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_INFO = "slot/api/player/?roomId={0}";
    static constexpr std::string_view API_SUBPATH_GET_ALL_CASINO_N_ROOM = "slot/api/casino/all/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_GIFT = "slot/api/player/gifts/";
    static constexpr std::string_view API_SUBPATH_POST_CREATE_SLOT_BET = "slot/api/{0}/game/bet/";
    static constexpr std::string_view API_SUBPATH_GET_ICONS_DETAIL = "slot/api/casino/{0}/icons/";
    static constexpr std::string_view API_SUBPATH_GET_ITEM_PRODUCT = "slot/api/products/item/";
    static constexpr std::string_view API_SUBPATH_PUT_REDEEM = "slot/api/player/gift/{0}/redeem/";
    static constexpr std::string_view API_SUBPATH_PUT_UPDATE_PLAYER_INFO = "slot/api/player/update/";
    static constexpr std::string_view API_SUBPATH_PUT_UPDATE_PLAYER_FAVOUR_GAME = "slot/api/player/update/";
    static constexpr std::string_view API_SUBPATH_PUT_DELETE_PLAYER_FAVOUR_GAME = "slot/api/player/update/";
    // Nothing sends to this path and its address is not known; the buy-item request posts to the
    // favourite-game path instead.
    static constexpr std::string_view API_SUBPATH_POST_BUY_PRODUCT_ITEM = "";
    static constexpr std::string_view API_SUBPATH_GET_ASSET_BUNDLE_LIST = "slot/api/assetbundle/{0}/{1}/";
    static constexpr std::string_view API_SUBPATH_GET_ASSET = "slot/api/asset/all/";
    static constexpr std::string_view API_SUBPATH_POST_CREATE_PLAYER_USED_ASSET = "slot/api/player/asset/used/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_USED_ASSET = "slot/api/player/usedasset/";
    static constexpr std::string_view API_SUBPATH_POST_PLAYER_ENTER_ROOM = "slot/api/player/room/{0}/enter/";
    static constexpr std::string_view API_SUBPATH_POST_PLAYER_LEAVE_ROOM = "slot/api/player/room/leave/";
    static constexpr std::string_view API_SUBPATH_PUT_CANCEL_PLAYER_USED_ASSET = "slot/api/player/asset/cancel/";
    static constexpr std::string_view API_SUBPATH_GET_ROOM_TOURNAMET = "slot/api/rooms/{0}/tournament/";
    static constexpr std::string_view API_SUBPATH_POST_CREATE_MINI_GAME_BONUS = "slot/api/{0}/minigame/bonus/";
    static constexpr std::string_view API_SUBPATH_GET_ROOM_JACKPOT = "slot/api/rooms/{0}/themejackpot/";
    static constexpr std::string_view API_SUBPATH_GET_ALL_ROOM_JACKPOT = "slot/api/themejackpot/all/";
    static constexpr std::string_view API_SUBPATH_PUT_REDEEM_SPIN_PROGRESS_GIFT =
        "slot/api/player/room/{0}/spin_progress/gift/redeem/";
    static constexpr std::string_view API_SUBPATH_PUT_PROGRESS_GIFT = "slot/api/player/gift/spinroulette/{0}/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_PROFILE = "slot/api/player/profile/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_MISSION = "slot/api/player/mission/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_MSG_NOTICE = "slot/api/player/message/notice/";
    static constexpr std::string_view API_SUBPATH_GET_PROMOTION_INFO = "slot/api/lobby/promotion/";
    static constexpr std::string_view API_SUBPATH_GET_ANDROID_PRODUCT = "slot/api/products/android/";
    static constexpr std::string_view API_SUBPATH_GET_ANDROID_DISCOUNT_PRODUCT = "slot/api/products/android/";
    static constexpr std::string_view API_SUBPATH_GET_IOS_PRODUCT = "slot/api/products/ios/";
    static constexpr std::string_view API_SUBPATH_GET_IOS_DISCOUNT_PRODUCT = "slot/api/products/ios/";
    static constexpr std::string_view API_SUBPATH_GET_SPECIAL_PROMOTION = "slot/api/products/{0}/special/";
    static constexpr std::string_view API_SUBPATH_GET_PIGGY_BANK = "slot/api/game/{0}/piggy_bank/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_INBOX = "slot/api/player/inbox/";
    static constexpr std::string_view API_SUBPATH_GET_DAILY_GIFT = "slot/api/player/dailygift/notice/";
    static constexpr std::string_view API_SUBPATH_POST_ANDROID_INAPP_PURCHASE =
        "slot/api/products/android/{0}/{1}/{2}/purchase/";
    static constexpr std::string_view API_SUBPATH_POST_IOS_INAPP_PURCHASE = "slot/api/products/ios/{0}/{1}/{2}/purchase/";
    static constexpr std::string_view API_SUBPATH_GET_MEGA_JACKPOT = "slot/api/game/mega_jackpot/";
    static constexpr std::string_view API_SUBPATH_GET_PLAYER_RANKING = "slot/api/player/rank/";
    static constexpr std::string_view API_SUBPATH_GET_FRIEND_PROFILE = "slot/api/player/friends/{0}/profile/";
    static constexpr std::string_view API_SUBPATH_POST_CREATE_FRIEND_GIFT = "slot/api/player/friend/{0}/gift/";
    static constexpr std::string_view API_SUBPATH_FACEBOOK_LOGIN = "slot/auth/player/facebook/?fbAccessToken={0}";
    static constexpr std::string_view API_SUBPATH_FACEBOOK_REGISTER = "slot/auth/player/register/facebook/?fbAccessToken={0}";
    static constexpr std::string_view API_FRIEND_INVITED = "slot/api/player/friends/invite/";
    static constexpr std::string_view API_SUBPATH_PUT_UPDATE_PLAYER_BIND_FB_ACC = "slot/api/player/update/";
    static constexpr std::string_view API_SUBPATH_APPLE_LOGIN = "slot/auth/player/ios/?identityToken={0}";
    static constexpr std::string_view API_SUBPATH_APPLE_REGISTER = "slot/auth/player/register/ios/?identityToken={0}&nickname={1}";
    static constexpr std::string_view API_SUBPATH_PUT_UPDATE_PLAYER_BIND_APPLE_ACC = "slot/api/player/update/";

    static constexpr std::string_view PLAYER_PREFS_INT_IS_BGM_ON = "IsBGMOn";
    static constexpr std::string_view PLAYER_PREFS_INT_IS_SFX_ON = "IsSFXOn";
    static constexpr std::string_view PLAYER_PREFS_INT_LOCAL_NOTIFICATION_ON_OFF = "LocalNotificationOnOff";

    // The terms-and-conditions page opened from the settings; the operator's address is
    // configuration, set at start-up with the hosts.
    static inline std::string URL_TNC;

    // The tab of a popup with switchable pages.
    enum class UIPopupSwitch_Tab : int32_t { PageOne = 0, PageTwo = 1, PageThree = 2, Count = 3, None = 4 };

    // The cells of the 5-reel, 3-row window: (reel - 1) * 3 + row, rows A, B, C being 0, 1, 2.
    enum class PayLine : int32_t {
        A1 = 0, B1, C1, A2, B2, C2, A3, B3, C3, A4, B4, C4, A5, B5, C5,
        Count = 15,
    };

    // The money text: amounts whose whole part (with its minus sign) takes at most 18 characters
    // are written in full, grouped with ","; longer ones are divided by 1000 until 16 to 18 digits
    // remain and get the suffix of the division count ("K", "M", "B", "T", then "aa" to "zz").
    // Rounding is half away from zero.
    static std::string NumberFormat(const quill::data::Decimal& number);
};
