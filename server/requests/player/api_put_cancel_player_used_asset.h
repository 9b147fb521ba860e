#pragma once

#include <memory>
#include <string>

#include "server/api/api_base.h"
#include "server/records/api_success_response_data.h"

namespace Quillamor::API {

// Cancels a running booster. `_usedAssetTypeCode` is a template parameter: the booster to
// cancel. The reply stays in the request.
class APIPutCancelPlayerUsedAsset : public APIBase<APIPutCancelPlayerUsedAsset> {
    QUILL_COMPONENT(APIPutCancelPlayerUsedAsset)
public:
    std::shared_ptr<APISuccessResponseData> _responseData;
    std::string _usedAssetTypeCode;

    void Fields(quill::engine::FieldVisitor& v) override;
    quill::engine::Routine CallAPI(std::shared_ptr<Quillamor::Data::DataNode> data) override;
};

}  // namespace Quillamor::API
