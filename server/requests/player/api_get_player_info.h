#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/player_data.h"

namespace Quillamor::API {

// The player record, for the room the player sits in (none in the lobby). `_needUpdateUI` is a
// template parameter: whether the lobby top bar is refreshed once the record is stored.
class APIGetPlayerInfo : public APIBase<APIGetPlayerInfo> {
    QUILL_COMPONENT(APIGetPlayerInfo)
public:
    std::shared_ptr<PlayerData> _responseData;
    bool _needUpdateUI = true;

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;

private:
    void AfterPlayerInfoStored();
};

}  // namespace Quillamor::API
