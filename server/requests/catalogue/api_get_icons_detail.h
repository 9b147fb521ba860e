#pragma once

#include <memory>

#include "server/api/api_base.h"
#include "server/records/icons_detail_reply.h"

namespace Quillamor::API {

// The symbol pay table of the selected casino.
class APIGetIconsDetail : public APIBase<APIGetIconsDetail> {
    QUILL_COMPONENT(APIGetIconsDetail)
public:
    using ResponseData = IconsDetailReply::ResponseData;
    using IconDetail = IconsDetailReply::IconDetail;

    std::shared_ptr<ResponseData> _responseData;

    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
