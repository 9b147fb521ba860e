#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"

namespace Quillamor::API {

// The reply of the three login requests: the session tokens. A record several requests share, so
// a class of its own; each login request class names it as its `ResponseData`.
class APIPostLoginResponseData : public Data::API::DataAPIBase {
public:
    std::string refresh_token_type;
    std::string access_token_type;
    std::string refresh_token;
    std::string success;
    std::string access_token;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
