#pragma once

#include <string>

#include "core/framework/data_node.h"

namespace Quillamor::Data::API {

// Base of the server's reply records.
class DataAPIBase : public GenericDataNode<DataAPIBase> {};

// What a failed reply said: its "message", "code" and "success" members, as text.
class DataAPIError : public DataAPIBase {
public:
    std::string message;
    std::string code;
    std::string success;
};

}  // namespace Quillamor::Data::API
