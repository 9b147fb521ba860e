#include "features/inbox/ui_popup_mail_box_message_tab_handler.h"

#include "features/inbox/ui_popup_mail_box_mesage_prefab.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupMailBox_MessageTabHandler::Init(const std::vector<Quillamor::API::PlayerInboxReply::MsgInbox>& messages) {
    if (!_msgPrefab) return;
    for (const auto& message : messages) {
        quill::engine::GameObject* object = world().Instantiate(*_msgPrefab->gameObject(), _prefabParent.Get());
        object->GetComponent<UIPopupMailBox_MesagePrefab>()->Init(message);
        object->SetActive(true);
    }
}

void UIPopupMailBox_MessageTabHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_msgPrefab", _msgPrefab);
    v("_prefabParent", _prefabParent);
}

}  // namespace Quillamor::UIs
