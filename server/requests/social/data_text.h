#pragma once

#include <memory>
#include <string>

#include "core/framework/data_node.h"
#include "server/api/data_api_text.h"

namespace Quillamor::API {

// The text a friend request was given as its `data` (a Facebook id); empty when it was given
// none, which the address refuses.
inline std::string DataText(const std::shared_ptr<Quillamor::Data::DataNode>& data) {
    auto text = std::dynamic_pointer_cast<Quillamor::Data::API::DataAPIText>(data);
    return text != nullptr ? text->text : std::string();
}

}  // namespace Quillamor::API
