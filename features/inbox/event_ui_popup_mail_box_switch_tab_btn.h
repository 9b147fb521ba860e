#pragma once

#include "core/buttons/event_game_button.h"
#include "features/inbox/ui_popup_mail_box.h"
#include "platform/engine/handles.h"

namespace Quillamor::Events {

// Shows its tab of the mailbox.
class EventUIPopupMailBoxSwitchTabBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupMailBoxSwitchTabBtn)
public:
    Quillamor::UIs::UIPopupMailBox::MailBoxTab _selectedTab = Quillamor::UIs::UIPopupMailBox::MailBoxTab::Message;
    quill::engine::Ref<Quillamor::UIs::UIPopupMailBox> _mailBoxPopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
