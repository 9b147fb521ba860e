#include "features/inbox/ui_popup_mail_box_gift_prefab.h"

#include "features/inbox/data_ui_popup_mail_box_gift_btn.h"
#include "features/inbox/day_text.h"
#include "features/inbox/event_ui_popup_mail_box_gift_collect_btn.h"
#include "core/popups/plain_text.h"
#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"

namespace Quillamor::UIs {

void UIPopupMailBox_GiftPrefab::Init(std::shared_ptr<Quillamor::API::PlayerInboxReply::GiftInbox> gift,
                                     UIPopupMailBox_GiftTabHandler* giftTabHandler) {
    if (!gift) return;
    ShowPlain(_messageTxt, gift->content);
    ShowPlain(_dayTxt, DayText(gift->days));
    ShowPlain(_rewardTxt, gift->detail);
    if (!_collectBtn) return;
    auto record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupMailBox_GiftBtn>();
    record->_giftTabHandler = giftTabHandler;
    record->_playerGiftInboxInfo = std::move(gift);
    _collectBtn->Init(record);
    if (_collectBtn->CanClick()) _collectBtn->SetCanClick(true);
}

void UIPopupMailBox_GiftPrefab::Fields(quill::engine::FieldVisitor& v) {
    v("_messageTxt", _messageTxt);
    v("_rewardTxt", _rewardTxt);
    v("_dayTxt", _dayTxt);
    v("_collectBtn", _collectBtn);
}

}  // namespace Quillamor::UIs
