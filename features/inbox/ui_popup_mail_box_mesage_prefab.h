#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::UIs {

// One message of the mailbox: its text, shown as written (other players' names may be in it, so
// no markup is read), and the days it has left.
class UIPopupMailBox_MesagePrefab : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupMailBox_MesagePrefab)
public:
    quill::engine::Ref<quill::ui::Text> _messageTxt;
    quill::engine::Ref<quill::ui::Text> _dayTxt;

    void Init(const Quillamor::API::PlayerInboxReply::MsgInbox& message);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
