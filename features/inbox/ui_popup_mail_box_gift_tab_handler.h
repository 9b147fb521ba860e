#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "server/records/player_inbox_reply.h"

namespace Quillamor::UIs {

class UIPopupMailBox_GiftPrefab;

// The gift tab: one row per gift, the rows kept in a pool and re-used when the list is shown
// again, rows beyond the list destroyed.
class UIPopupMailBox_GiftTabHandler : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupMailBox_GiftTabHandler)
public:
    using Gifts = std::vector<Quillamor::API::PlayerInboxReply::GiftInbox>;

    quill::engine::Ref<UIPopupMailBox_GiftPrefab> _giftPrefab;  // the row template
    quill::engine::ObjectRef _prefabParent;

    // `gifts` is the list as the inbox store holds it (its rows keep their gift); null shows none.
    void Init(const std::shared_ptr<Gifts>& gifts);

    const std::vector<quill::engine::Ref<UIPopupMailBox_GiftPrefab>>& InstancePool() const { return _instancePool; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    UIPopupMailBox_GiftPrefab* RowAt(size_t index);

    std::vector<quill::engine::Ref<UIPopupMailBox_GiftPrefab>> _instancePool;
};

}  // namespace Quillamor::UIs
