#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"

#include "features/inbox/ui_popup_mail_box_gift_prefab.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupMailBox_GiftTabHandler::Init(const std::shared_ptr<Gifts>& gifts) {
    const size_t count = gifts ? gifts->size() : 0;
    for (size_t i = 0; i < count; ++i) {
        UIPopupMailBox_GiftPrefab* row = RowAt(i);
        if (row == nullptr || !_prefabParent) continue;
        row->gameObject()->SetParent(_prefabParent.Get());
        row->Init(std::shared_ptr<Quillamor::API::PlayerInboxReply::GiftInbox>(gifts, &(*gifts)[i]), this);
    }
    for (size_t i = count; i < _instancePool.size(); ++i)
        if (_instancePool[i]) world().Destroy(_instancePool[i]->gameObject());
    if (_instancePool.size() > count) _instancePool.resize(count);
}

// Row `index` of the pool, made from the template when the pool is shorter; null without a
// template.
UIPopupMailBox_GiftPrefab* UIPopupMailBox_GiftTabHandler::RowAt(size_t index) {
    if (index < _instancePool.size()) return _instancePool[index].Get();
    if (!_giftPrefab) return nullptr;
    quill::engine::GameObject* object = world().Instantiate(*_giftPrefab->gameObject(), _prefabParent.Get());
    auto* row = object->GetComponent<UIPopupMailBox_GiftPrefab>();
    _instancePool.emplace_back(row);
    object->SetActive(true);
    return row;
}

void UIPopupMailBox_GiftTabHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_giftPrefab", _giftPrefab);
    v("_prefabParent", _prefabParent);
}

}  // namespace Quillamor::UIs
