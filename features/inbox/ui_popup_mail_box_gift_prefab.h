#pragma once

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::Events {
class EventUIPopupMailBoxGiftCollectBtn;
}

namespace Quillamor::UIs {

class UIPopupMailBox_GiftTabHandler;

// One gift of the mailbox: its message and reward, shown as written (no markup is read), the
// days it has left and its collect button.
class UIPopupMailBox_GiftPrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupMailBox_GiftPrefab)
public:
    quill::engine::Ref<quill::ui::Text> _messageTxt;
    quill::engine::Ref<quill::ui::Text> _rewardTxt;
    quill::engine::Ref<quill::ui::Text> _dayTxt;
    quill::engine::Ref<Quillamor::Events::EventUIPopupMailBoxGiftCollectBtn> _collectBtn;

    // Shows the gift and hands it to the collect button, which becomes usable unless a collect
    // it started is still on its way.
    void Init(std::shared_ptr<Quillamor::API::PlayerInboxReply::GiftInbox> gift, UIPopupMailBox_GiftTabHandler* giftTabHandler);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
