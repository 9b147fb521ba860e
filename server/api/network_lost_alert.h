#pragma once

#include <memory>
#include <string_view>

#include "core/framework/callbacks.h"
#include "core/framework/data_node.h"
#include "platform/engine/delegate.h"

namespace Quillamor::API {

// The alert of a call whose tenth attempt in a row failed.
class NetworkLostAlert {
public:
    enum class Choice { Cancel, Retry };

    static constexpr std::string_view kTitle = "Network Lost";
    static constexpr std::string_view kContent = "Please check your network or try again later";

    // Opens the alert through the popup queue and returns its record. `onChoice` hears the
    // pressed button before the alert closes (Cancel has signed the player out by then);
    // `onClosed` runs when it has closed, however that happened. Without a popup handler in the
    // scene nothing can ask the player: that is logged and the alert counts as closed at once.
    static std::shared_ptr<Data::DataNode> Open(quill::engine::Callback<Choice> onChoice, CB onClosed);
};

}  // namespace Quillamor::API
