#include "server/state/player_mgr_player_used_asset_handler.h"

#include <utility>

#include "core/debug/game_log.h"
#include "server/state/countdown_anchor.h"
#include "server/state/countdown_clocks.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerUsedAssetHandler::InitPlayerUsedAsset(std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> reply) {
    if (reply == nullptr) {
        GameLogWarning(DebugMsgCategory::GameInfo, "Booster list without a record: the last one stays");
        return;
    }
    _usedAssetInfo = std::move(reply);
    _initDateTime = CountdownClocks::Of(world()).LocalNow();
    LogUnreadableDates();
    _initPlayerUsedAssetCB();
    _isInited = true;
}

void PlayerMgr_PlayerUsedAssetHandler::AddInitPlayerUsedAssetCB(const Observer& observer) {
    _initPlayerUsedAssetCB += observer;
    observer();
}

bool PlayerMgr_PlayerUsedAssetHandler::HasActiveUsedAsset(const std::string& assetTypeCode) const {
    const UsedAsset* entry = GetActiveUsedAsset(assetTypeCode);
    return entry != nullptr && Remaining(*_usedAssetInfo, *entry, CountdownClocks::Of(world()).LocalNow()) > 0;
}

PlayerMgr_PlayerUsedAssetHandler::UsedAsset* PlayerMgr_PlayerUsedAssetHandler::GetActiveUsedAsset(const std::string& assetTypeCode) const {
    for (UsedAsset& entry : _usedAssetInfo->usedAsset)
        if (entry.assetTypeCode == assetTypeCode) return &entry;
    return nullptr;
}

void PlayerMgr_PlayerUsedAssetHandler::Update() {
    if (!_isInited) return;
    const auto record = _usedAssetInfo;  // a delegate's request may replace it meanwhile
    const int64_t now = CountdownClocks::Of(world()).LocalNow();
    for (UsedAsset& entry : record->usedAsset) {
        const int64_t remaining = Remaining(*record, entry, now);
        if (remaining > 0) {
            entry.onUpdateDelegate(static_cast<double>(remaining));
        } else if (entry.onEndDelegate) {
            // Cleared before the call, so that it fires once even if the call steps a frame.
            CB onEnd = std::exchange(entry.onEndDelegate, CB());
            onEnd();
        }
    }
}

int64_t PlayerMgr_PlayerUsedAssetHandler::Remaining(const Quillamor::API::PlayerUsedAssetReply::ResponseData& record,
                                                    const UsedAsset& entry, int64_t localNow) const {
    const auto span = ServerSpan(record.sysdate, entry.endDate);
    return span && *span > 0 ? RemainingAfter(_initDateTime, *span, localNow) : 0;
}

void PlayerMgr_PlayerUsedAssetHandler::LogUnreadableDates() const {
    for (const UsedAsset& entry : _usedAssetInfo->usedAsset)
        if (!ServerSpan(_usedAssetInfo->sysdate, entry.endDate))
            GameLogWarning(DebugMsgCategory::GameInfo, "Booster " + entry.assetTypeCode + ": the server's time now \"" +
                                                           _usedAssetInfo->sysdate + "\" or end \"" + entry.endDate +
                                                           "\" is not a date; the booster has ended");
}

}  // namespace Quillamor::Mgrs
