#pragma once

#include <memory>

#include "core/buttons/event_game_button.h"
#include "core/popups/generic_ui_popup.h"
#include "features/profile/data_ui_popup_fb_bind_fail_warning.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// Asks whether to log in to the account the Facebook login already belongs to. Its cancel is the
// popup's close button.
class UIPopupFBBindFailWarning : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupFBBindFailWarning> {
    QUILL_COMPONENT(UIPopupFBBindFailWarning)
public:
    quill::engine::Ref<quill::ui::Text> _warningMsgTxt;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFBBindFailWarning> data) override;
    // Closes the popup and starts the login screen's Facebook login.
    void OnClickConfirm();

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs

namespace Quillamor::Events {

// The warning's confirm: the Facebook login.
class EventUIPopupFBBindFailWarningConfirmBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupFBBindFailWarningConfirmBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupFBBindFailWarning> _popup;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
