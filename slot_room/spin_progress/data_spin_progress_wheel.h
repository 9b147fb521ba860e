#pragma once

#include <memory>

#include "core/framework/data_node.h"
#include "platform/ui/sprite.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::Data::UIs {

// A spin-progress wheel the server has just awarded, with the room theme's look for it: the two
// rings and the centre picture of the wheel's VIP level (none when the theme has no picture for
// it). The wheel popup's row opens it in the wheel's progress-bar result mode.
class DataSpinProgressWheel : public GenericDataNode<DataSpinProgressWheel> {
public:
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    std::shared_ptr<Quillamor::API::PlayerInboxReply::RouletteList> progressBarRouletteData;
    Sprite img_ring_01;
    Sprite img_ring_02;
    Sprite img_center;
};

}  // namespace Quillamor::Data::UIs
