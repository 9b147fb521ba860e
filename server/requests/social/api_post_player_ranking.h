#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_ranking_reply.h"

namespace Quillamor::API {

// The weekly and friends rankings for the signed-in Facebook user (empty identity otherwise); the
// reply goes to the ranking store.
class APIPostPlayerRanking : public APIBase<APIPostPlayerRanking> {
    QUILL_COMPONENT(APIPostPlayerRanking)
public:
    using ResponseData = PlayerRankingReply::ResponseData;
    using RankInfo = PlayerRankingReply::RankInfo;
    using MegaJackpotInfo = PlayerRankingReply::MegaJackpotInfo;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;

private:
    std::shared_ptr<ResponseData> _lastReply;  // this call's reply, a new record each time
};

}  // namespace Quillamor::API
