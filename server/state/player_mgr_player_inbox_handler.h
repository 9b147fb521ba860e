#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::Mgrs {

// The inbox: wheel spins, gift messages and plain messages.
class PlayerMgr_PlayerInboxHandler final : public quill::engine::Component {
    QUILL_COMPONENT(PlayerMgr_PlayerInboxHandler)
public:
    bool _inited = false;
    std::shared_ptr<Quillamor::API::PlayerInboxReply::ResponseData> _inboxInfo = std::make_shared<Quillamor::API::PlayerInboxReply::ResponseData>();

    // Keeps the reply itself (no copy); a later reply replaces it.
    void InitPlayerInbox(std::shared_ptr<Quillamor::API::PlayerInboxReply::ResponseData> reply);
};

}  // namespace Quillamor::Mgrs
