#pragma once

#include <memory>

#include "core/framework/data_node.h"
#include "platform/engine/delegate.h"
#include "server/records/friend_data.h"

namespace Quillamor::Mgrs {

// A gift to one Facebook friend, sent once. The player icon's gift button and the friend detail
// both send through one of these, so a tap while the request is on its way sends nothing more
// and a refused gift leaves the friend to be tapped again.
class FriendGift {
public:
    using OnReply = quill::engine::Callback<std::shared_ptr<Quillamor::Data::DataNode>>;

    // False, sending nothing, when the friend has a gift already or one is on its way.
    bool CanSend(const FriendData& to) const { return !_pending && !to.isSentGift(); }

    // Sends a gift to `to` without retries through the API manager's friend-gift slot. `onReply`
    // (bind it to its component) gets the reply text, or null when the request failed; hand it to
    // `Answered`. False when nothing was sent.
    bool Send(std::shared_ptr<FriendData> to, OnReply onReply);

    // Logs the reply under ServerAPI; one whose "success" is "true" marks the friend's gift sent.
    // True when it did; any other reply leaves the gift to send again.
    bool Answered(const std::shared_ptr<Quillamor::Data::DataNode>& reply);

    bool Pending() const { return _pending; }

private:
    std::shared_ptr<FriendData> _to;  // the friend the request on its way is for
    bool _pending = false;
};

}  // namespace Quillamor::Mgrs
