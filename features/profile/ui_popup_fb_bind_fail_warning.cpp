#include "features/profile/ui_popup_fb_bind_fail_warning.h"

#include "server/session/task_ui_main_builders.h"

namespace Quillamor::UIs {

void UIPopupFBBindFailWarning::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupFBBindFailWarning> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (_warningMsgTxt && Data()) _warningMsgTxt->text = Data()->_warningMsg;
}

void UIPopupFBBindFailWarning::OnClickConfirm() {
    ManuallyClose();
    TaskUIMain_OnClickFBLoginBtn{}.Init();
}

void UIPopupFBBindFailWarning::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_warningMsgTxt", _warningMsgTxt);
}

}  // namespace Quillamor::UIs

namespace Quillamor::Events {

void EventUIPopupFBBindFailWarningConfirmBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_popup) _popup->OnClickConfirm();
}

void EventUIPopupFBBindFailWarningConfirmBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_popup", _popup);
}

}  // namespace Quillamor::Events
