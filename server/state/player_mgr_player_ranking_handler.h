#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/player_ranking_reply.h"

namespace Quillamor::Mgrs {

// The rankings shown in the ranking popup.
class PlayerMgr_PlayerRankingHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerRankingHandler)
public:
    std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> _playerRankingInfo;
    bool _isInitialized = false;

    // Keeps the reply itself (no copy); a later reply replaces it.
    void InitPlayerRankingInfo(std::shared_ptr<Quillamor::API::PlayerRankingReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
