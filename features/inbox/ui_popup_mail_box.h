#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/inbox/data_ui_popup_mail_box.h"
#include "features/inbox/ui_popup_mail_box_tab.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

class UIPopupMailBox_GiftTabHandler;
class UIPopupMailBox_MessageTabHandler;

// The player's messages and gifts, one tab each. Closing it fetches the player record once more,
// after the caller's close callback, so the balance is current after collecting.
class UIPopupMailBox : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupMailBox> {
    QUILL_COMPONENT(UIPopupMailBox)
public:
    using MailBoxTab = UIPopupMailBoxTab;

    std::vector<quill::engine::ObjectRef> _tabs;  // the panels, indexed by MailBoxTab
    quill::engine::Ref<UIPopupMailBox_MessageTabHandler> _messageTabHandler;
    quill::engine::Ref<UIPopupMailBox_GiftTabHandler> giftTabHandler;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupMailBox> data) override;
    void ToggleTab(MailBoxTab tab);
    // Builds both tabs' rows from the record's inbox.
    void Init();
    // One player-info request, without retry or callbacks.
    void ManuallySynPlayerInfo();

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
