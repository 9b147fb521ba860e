#pragma once

#include <string>
#include <utility>

#include "core/framework/data_node.h"

namespace Quillamor::Data::API {

// A text handed to or from a request as its argument or result object: a Facebook id for the
// friend requests, the invitation list, the friend-gift reply.
class DataAPIText : public GenericDataNode<DataAPIText> {
public:
    explicit DataAPIText(std::string value = {}) : text(std::move(value)) {}
    std::string text;
};

}  // namespace Quillamor::Data::API
