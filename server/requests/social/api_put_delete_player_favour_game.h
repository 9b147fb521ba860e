#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Takes back the player's favourite game ({"delFavourGame":"1"}, naming no game); the game sends it
// nowhere.
class APIPutDeletePlayerFavourGame : public APIBase<APIPutDeletePlayerFavourGame> {
    QUILL_COMPONENT(APIPutDeletePlayerFavourGame)
public:
    std::shared_ptr<APISuccessResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
