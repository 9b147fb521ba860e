#include "server/requests/store/purchase_accepted.h"

#include <memory>

#include "core/settings/common.h"
#include "server/api/api_mgr.h"
#include "server/api/api_reply.h"
#include "server/requests/player/player_info_refresh.h"
#include "server/state/player_mgr.h"

namespace Quillamor::API {

void OnPurchaseAccepted(const std::string& productId, const std::optional<RedeemReply::RedeemResult>& dbupGift) {
    if (productId != Common::IAP_DBUP_WHEEL_PRODUCT_ID) {
        RefreshPlayerInfo(true, true);
        return;
    }
    Quillamor::Mgrs::PlayerMgr* mgr = Quillamor::Mgrs::PlayerMgr::instance();
    Quillamor::Mgrs::PlayerMgr_PlayerRedeemGiftResultHandler* results = mgr != nullptr ? mgr->_playerRedeemGiftResultHandler.Get() : nullptr;
    if (results == nullptr) {
        Reply::LogError("The double-up wheel purchase has no PlayerMgr_PlayerRedeemGiftResultHandler to keep its gift");
        return;
    }
    if (!dbupGift) Reply::LogError("The double-up wheel purchase reply carries no dbupGift");
    results->wheelRedeemResult = dbupGift ? std::make_shared<RedeemReply::RedeemResult>(*dbupGift) : nullptr;
}

void KeepOutOfLogs(std::initializer_list<std::string_view> values) {
    Quillamor::Mgrs::APIMgr* mgr = Quillamor::Mgrs::APIMgr::instance();
    if (mgr == nullptr) return;
    for (std::string_view value : values) mgr->AddLogSecret(value);
}

}  // namespace Quillamor::API
