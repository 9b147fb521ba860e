#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

namespace Quillamor::API {

// The reply of the requests that only say whether they were done (registration, binding,
// renaming, entering and leaving a room). Each of those classes names it as its `ResponseData`.
class APISuccessResponseData : public Quillamor::Data::API::DataAPIBase {
public:
    std::string success;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
