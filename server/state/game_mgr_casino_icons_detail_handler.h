#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/icons_detail_reply.h"

namespace Quillamor::Mgrs {

// The symbol pay table of the selected casino.
class GameMgr_CasinoIconsDetailHandler : public quill::engine::Component {
    QUILL_COMPONENT(GameMgr_CasinoIconsDetailHandler)
public:
    std::shared_ptr<Quillamor::API::IconsDetailReply::ResponseData> _casinoIconDetailInfo;

    void InitCasinoIconsDetailInfo(std::shared_ptr<Quillamor::API::IconsDetailReply::ResponseData> reply) { _casinoIconDetailInfo = std::move(reply); }
};

}  // namespace Quillamor::Mgrs
