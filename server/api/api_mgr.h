#pragma once

#include <string>
#include <string_view>

#include "core/framework/singleton.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/net/log_redaction.h"
#include "server/api/i_api_base.h"
#include "server/api/session_tokens.h"

// The request templates of the API manager, one per request class, in the game's field order.
#define QUILL_API_TEMPLATE_SLOTS(X) \
    X(_apiGetPlayerInfo) \
    X(_apiGetAllCasinoNRoom) \
    X(_apiGetPlayerGift) \
    X(_apiPostCreateSlotBetGame) \
    X(_apiGetGameProduct) \
    X(_apiGetAndroidDiscountProduct) \
    X(_apiGetItemProduct) \
    X(_apiPutRedeem) \
    X(_apiPutUpdatePlayerInfo) \
    X(_apiPutUpdatePlayerFavourGame) \
    X(_apiPutDeletePlayerFavourGame) \
    X(_apiPostBuyProductItem) \
    X(_apiGetIconsDetail) \
    X(_apiGetGameConfig) \
    X(_apiGetAssetBundleList) \
    X(_apiGetAssetList) \
    X(_apiPostCreatePlayerUsedAsset) \
    X(_apiGetPlayerUsedAsset) \
    X(_apiPostPlayerEnterRoom) \
    X(_apiPostPlayerLeaveRoom) \
    X(_apiPutCancelPlayerUsedAsset) \
    X(_apiGetRoomTournament) \
    X(_apiPostCreateMiniGameBonus) \
    X(_apiGetRoomThemeJackpot) \
    X(_apiGetAllRoomThemeJackpot) \
    X(_apiPutRedeemSpinProgressGift) \
    X(_apiGetPlayerProfile) \
    X(_apiGetPlayerMission) \
    X(_apiGetPlayerMsgNotice) \
    X(_apiGetSpecialPromotion) \
    X(_apiGetPromotionList) \
    X(_apiGetPiggyBank) \
    X(_apiGetPlayerInbox) \
    X(_apiGetPlayerDailyGift) \
    X(_apiPostAndroidInappPurchase) \
    X(_apiPostiOSInappPurchase) \
    X(_apiGetMegaJackpot) \
    X(_APIPostPlayerRanking) \
    X(_APIGetFriendInfo) \
    X(_APIPostCreateFriendGift) \
    X(_apiPostLogin) \
    X(_apiPostRegister) \
    X(_apiAppleLogin) \
    X(_apiAppleRegister) \
    X(_apiAppleBind) \
    X(_apiFacebookLogin) \
    X(_apiFacebookRegister) \
    X(_apiPutUpdatePlayerBindFBAcc) \
    X(_apiFacebookFriendInvite)

namespace Quillamor::Mgrs {

// Holds the request templates and the session tokens. Live request clones are children of its
// object. The tokens are kept in memory only: they are not fields, so no template, save or dump
// ever carries them.
class APIMgr : public Quillamor::Frameworks::Singleton<APIMgr> {
    QUILL_COMPONENT(APIMgr)
public:
    // One template per request class, set on the scene object. The fields are typed as the
    // request base; a request class reads its own with `APIBase<T>::Template(field)`, so adding a
    // class adds no code here.
    struct APIMethod {
        using Slot = quill::engine::Ref<Quillamor::API::IAPIBase>;
#define QUILL_API_TEMPLATE_SLOT(name) Slot name;
        QUILL_API_TEMPLATE_SLOTS(QUILL_API_TEMPLATE_SLOT)
#undef QUILL_API_TEMPLATE_SLOT

        void Fields(quill::engine::FieldVisitor& v);
    };

    std::string _accessToken;
    std::string _accessTokenType;
    std::string _refreshToken;
    std::string _refreshTokenType;
    APIMethod _apiMethods;
    bool _byPass = false;  // every finished call counts as successful

    APIMgr();

    // Keeps the session tokens of a login reply (and keeps them out of every log line).
    void InitWithDataAPIPostLogin(const Quillamor::API::SessionTokens& responseData);
    // A sign-out: the session tokens are gone, so no later call goes out as the signed-out player.
    void ForgetSessionTokens();
    // The `Authorization` value: token type, one blank, access token.
    std::string AuthorizationValue() const;

    // Text as it may be logged: the credentials of requests and replies masked.
    std::string ForLog(std::string_view text) const;
    // A credential known at run time (a device password, a purchase token) that must not be logged.
    void AddLogSecret(std::string_view value);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::net::LogRedactor _logRedactor;
};

}  // namespace Quillamor::Mgrs
