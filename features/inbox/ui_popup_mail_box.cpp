#include "features/inbox/ui_popup_mail_box.h"

#include "features/inbox/tab_panels.h"
#include "features/inbox/ui_popup_mail_box_gift_tab_handler.h"
#include "features/inbox/ui_popup_mail_box_message_tab_handler.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"
#include "server/requests/player/api_get_player_info.h"

namespace Quillamor::UIs {

void UIPopupMailBox::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupMailBox> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (!Data()) return;
    ToggleTab(Data()->_selectedTab);
    Init();
    // Once, however often the popup is entered with the record.
    const auto sync = quill::engine::Callback<>::Method(this, &UIPopupMailBox::ManuallySynPlayerInfo);
    Data()->_confirmDelegate -= sync;
    Data()->_confirmDelegate += sync;
}

void UIPopupMailBox::ToggleTab(MailBoxTab tab) { ShowOnlyTab(_tabs, static_cast<size_t>(tab)); }

void UIPopupMailBox::Init() {
    const auto& inbox = Data() ? Data()->_playerInboxInfo : nullptr;
    if (!inbox) return;
    if (_messageTabHandler) _messageTabHandler->Init(inbox->inbox);
    if (giftTabHandler)
        giftTabHandler->Init(std::shared_ptr<std::vector<Quillamor::API::PlayerInboxReply::GiftInbox>>(inbox, &inbox->giftInbox));
}

void UIPopupMailBox::ManuallySynPlayerInfo() {
    Quillamor::Mgrs::APIMgr* apiMgr = Quillamor::Mgrs::APIMgr::instance();
    if (apiMgr == nullptr) return;
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = false;
    using Quillamor::API::APIGetPlayerInfo;
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(apiMgr->_apiMethods._apiGetPlayerInfo), request);
}

void UIPopupMailBox::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_tabs", _tabs);
    v("_messageTabHandler", _messageTabHandler);
    v("giftTabHandler", giftTabHandler);
}

}  // namespace Quillamor::UIs
