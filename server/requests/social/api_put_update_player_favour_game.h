#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Marks the player's favourite game ({"addFavourGame":"1"}, naming no game); the game sends it
// nowhere.
class APIPutUpdatePlayerFavourGame : public APIBase<APIPutUpdatePlayerFavourGame> {
    QUILL_COMPONENT(APIPutUpdatePlayerFavourGame)
public:
    std::shared_ptr<APISuccessResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
