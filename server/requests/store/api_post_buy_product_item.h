#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// An empty form posted to the player-update path without the session header; the game sends it
// nowhere.
class APIPostBuyProductItem : public APIBase<APIPostBuyProductItem> {
    QUILL_COMPONENT(APIPostBuyProductItem)
public:
    std::shared_ptr<APISuccessResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
