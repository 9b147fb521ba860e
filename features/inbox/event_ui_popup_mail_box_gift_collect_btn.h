#pragma once

#include "features/inbox/data_ui_popup_mail_box_gift_btn.h"
#include "features/inbox/gift_redeem_button.h"

namespace Quillamor::Events {

// A gift row's collect button: redeems the gift, fetches the player and the inbox again, then
// shows the gift list the server has left.
class EventUIPopupMailBoxGiftCollectBtn : public GiftRedeemButton<Quillamor::Data::UIPopups::DataUIPopupMailBox_GiftBtn> {
    QUILL_COMPONENT(EventUIPopupMailBoxGiftCollectBtn)
public:
    void OnClickButton() override;
    void UpdateGiftUI();

protected:
    void Refreshed() override { UpdateGiftUI(); }
};

}  // namespace Quillamor::Events
