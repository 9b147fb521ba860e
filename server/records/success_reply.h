#pragma once

#include <string>

#include "platform/data/json_reader.h"
#include "server/records/data_api_base.h"

namespace Quillamor::API {

// A reply that says only whether the server did it.
class SuccessReply : public Data::API::DataAPIBase {
public:
    std::string success;
    void Read(quill::data::JsonReader& reader) { reader.ReadText("success", success); }
};

}  // namespace Quillamor::API
