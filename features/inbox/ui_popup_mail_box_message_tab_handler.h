#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::UIs {

class UIPopupMailBox_MesagePrefab;

// The message tab: one row per message, in the server's order.
class UIPopupMailBox_MessageTabHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupMailBox_MessageTabHandler)
public:
    quill::engine::Ref<UIPopupMailBox_MesagePrefab> _msgPrefab;  // the row template
    quill::engine::ObjectRef _prefabParent;

    void Init(const std::vector<Quillamor::API::PlayerInboxReply::MsgInbox>& messages);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
