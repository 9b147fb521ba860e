#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/api/data_api_base.h"
#include "server/api/session_tokens.h"

namespace Quillamor::API {

// The reply of the three login requests: the session tokens. A record several requests share, so
// a class of its own; each login request class names it as its `ResponseData`.
class APIPostLoginResponseData : public Quillamor::Data::API::DataAPIBase, public SessionTokens {
public:
    std::string success;

    void Read(quill::data::JsonReader& reader);
};

}  // namespace Quillamor::API
