#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/framework/callbacks.h"
#include "platform/engine/component.h"
#include "server/records/player_used_asset_reply.h"

namespace Quillamor::Mgrs {

// The running boosters, anchored to the device's local clock at the reply; every frame each
// entry's countdown tells its update delegate what is left, or its end delegate, once, that it
// is over.
class PlayerMgr_PlayerUsedAssetHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerUsedAssetHandler)
public:
    using UsedAsset = Quillamor::API::PlayerUsedAssetReply::UsedAsset;
    using Observer = quill::engine::Callback<>;

    CB _initPlayerUsedAssetCB;
    std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> _usedAssetInfo = std::make_shared<Quillamor::API::PlayerUsedAssetReply::ResponseData>();
    int64_t _initDateTime = 0;  // milliseconds, local clock at the reply
    bool _isInited = false;

    // Keeps the reply itself, anchors it to the local clock and tells the init observers.
    void InitPlayerUsedAsset(std::shared_ptr<Quillamor::API::PlayerUsedAssetReply::ResponseData> reply);
    // Adds the observer and calls it at once.
    void AddInitPlayerUsedAssetCB(const Observer& observer);
    void RemoveInitPlayerUsedAssetCB(const Observer& observer) { _initPlayerUsedAssetCB -= observer; }
    // Whether the first entry of that type still runs (false without one).
    bool HasActiveUsedAsset(const std::string& assetTypeCode) const;
    // The first entry of that type, running or not; null without one.
    UsedAsset* GetActiveUsedAsset(const std::string& assetTypeCode) const;

protected:
    void Update() override;

private:
    // The entry's milliseconds left; 0 once over, when its server span is not positive, or when
    // its dates do not parse.
    int64_t Remaining(const Quillamor::API::PlayerUsedAssetReply::ResponseData& record, const UsedAsset& entry,
                      int64_t localNow) const;
    void LogUnreadableDates() const;
};

}  // namespace Quillamor::Mgrs
