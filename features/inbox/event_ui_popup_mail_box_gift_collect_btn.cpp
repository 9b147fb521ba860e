#include "features/inbox/event_ui_popup_mail_box_gift_collect_btn.h"

#include <memory>
#include <vector>

#include "core/debug/game_log.h"
#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"
#include "platform/engine/game_object.h"
#include "server/requests/tasks/task_uc_api_player_units.h"
#include "server/state/player_mgr.h"

namespace Quillamor::Events {

void EventUIPopupMailBoxGiftCollectBtn::OnClickButton() {
    GiftRedeemButton::OnClickButton();
    if (!CanClick()) return;
    if (!_data || !_data->_playerGiftInboxInfo) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI, "[" + gameObject()->name() + "] Data is null");
        return;
    }
    QueueRedeem(_data->_playerGiftInboxInfo->playerGiftId,
                Quillamor::Task::TaskUC_APIGetPlayerInbox::CreateSequentialTask("Get Player Inbox"));
}

void EventUIPopupMailBoxGiftCollectBtn::UpdateGiftUI() {
    auto* inbox = Quillamor::Mgrs::PlayerMgr::Find(&Quillamor::Mgrs::PlayerMgr::_playerInboxHandler);
    Quillamor::UIs::UIPopupMailBox_GiftTabHandler* gifts = _data ? _data->_giftTabHandler.Get() : nullptr;
    if (inbox == nullptr || !inbox->_inboxInfo || gifts == nullptr) {
        SetCanClick(true);
        return;
    }
    const auto& reply = inbox->_inboxInfo;
    gifts->Init(std::shared_ptr<std::vector<Quillamor::API::PlayerInboxReply::GiftInbox>>(reply, &reply->giftInbox));
}

}  // namespace Quillamor::Events
