#include "server/api/network_lost_alert.h"

#include "platform/engine/console.h"

namespace Quillamor::API {

std::shared_ptr<Data::DataNode> NetworkLostAlert::Open(quill::engine::Callback<Choice>, CB onClosed) {
    quill::engine::Console::Error("Network Lost: no popup handler in this scene to ask the player");
    onClosed();
    return nullptr;
}

}  // namespace Quillamor::API
