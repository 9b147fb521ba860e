#include "features/inbox/ui_popup_mail_box_mesage_prefab.h"

#include "features/inbox/day_text.h"
#include "core/popups/plain_text.h"

namespace Quillamor::UIs {

void UIPopupMailBox_MesagePrefab::Init(const Quillamor::API::PlayerInboxReply::MsgInbox& message) {
    ShowPlain(_messageTxt, message.content);
    ShowPlain(_dayTxt, DayText(message.days));
}

void UIPopupMailBox_MesagePrefab::Fields(quill::engine::FieldVisitor& v) {
    v("_messageTxt", _messageTxt);
    v("_dayTxt", _dayTxt);
}

}  // namespace Quillamor::UIs
