#pragma once

#include <memory>

#include "core/framework/data_node.h"
#include "platform/engine/handles.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::UIs {
class UIPopupMailBox_GiftTabHandler;  // the gift tab's row builder
}

namespace Quillamor::Data::UIPopups {

// A gift row's collect button: the tab that lists the row, and the gift as the inbox store holds
// it.
class DataUIPopupMailBox_GiftBtn : public GenericDataNode<DataUIPopupMailBox_GiftBtn> {
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupMailBox_GiftTabHandler> _giftTabHandler;
    std::shared_ptr<Quillamor::API::PlayerInboxReply::GiftInbox> _playerGiftInboxInfo;
};

}  // namespace Quillamor::Data::UIPopups
