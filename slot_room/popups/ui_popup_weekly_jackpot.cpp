#include "slot_room/popups/ui_popup_weekly_jackpot.h"

#include <memory>
#include <string>

#include "core/debug/game_log.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/popup_handler.h"
#include "core/ui/ui_mgr.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"
#include "server/requests/player/api_get_player_info.h"

namespace Quillamor::UIs {

namespace {

using Quillamor::Data::API::DataAPIRequest;
using Quillamor::Mgrs::DebugMsgCategory;

// The error alert with the server's reason, queued behind the closing popup.
void TellRedeemFailed(const std::string& serverMessage) {
    Quillamor::Mgrs::UIMgr* ui = Quillamor::Mgrs::UIMgr::instance();
    if (ui == nullptr || !ui->_uiPopupHandler) return;
    auto alert = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupAlertInfo>();
    alert->_displayType = Quillamor::Data::UIPopups::DataUIPopupAlertInfo::DisplayType::Error;
    alert->_title = UIPopupWeeklyJackpot::kRedeemFailedTitle;
    alert->_content = serverMessage.empty() ? UIPopupWeeklyJackpot::kRedeemFailedContent : serverMessage;
    ui->_uiPopupHandler->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, CB{}, alert, 0, false, false);
}

// The player record again, as after every claim, so the balance shows what was paid.
void FetchPlayerRecord() {
    auto* mgr = Quillamor::Mgrs::APIMgr::instance();
    if (mgr == nullptr) return;
    auto request = std::make_shared<DataAPIRequest>();
    request->_isFailNRetry = true;
    using Quillamor::API::APIGetPlayerInfo;
    APIGetPlayerInfo::PrepareAPI(APIGetPlayerInfo::Template(mgr->_apiMethods._apiGetPlayerInfo), request);
}

}  // namespace

void UIPopupWeeklyJackpot::OnExit() {
    if (_isRedeeming) return;
    Base::OnExit();
}

void UIPopupWeeklyJackpot::redeemCoins() {
    if (!Data() || Data()->playerGiftId.empty()) {
        CloseNow();
        return;
    }
    auto* mgr = Quillamor::Mgrs::APIMgr::instance();
    using Quillamor::API::APIPutRedeem;
    APIPutRedeem* on = mgr != nullptr ? APIPutRedeem::Template(mgr->_apiMethods._apiPutRedeem) : nullptr;
    if (on != nullptr) on->_redeemGiftId = Data()->playerGiftId;
    auto request = std::make_shared<DataAPIRequest>();
    request->_isFailNRetry = false;
    request->_successCB = quill::engine::Callback<>::Method<UIPopupWeeklyJackpot>(this, &UIPopupWeeklyJackpot::OnRedeemed);
    request->_failCB = quill::engine::Callback<>::Method<UIPopupWeeklyJackpot>(this, &UIPopupWeeklyJackpot::OnRedeemFailed);
    _isRedeeming = true;
    _redeemCall = APIPutRedeem::PrepareAPI(on, request);
    if (!_redeemCall) OnRedeemFailed();  // no request could be made; the framework said why
}

void UIPopupWeeklyJackpot::OnRedeemed() {
    _isRedeeming = false;
    FetchPlayerRecord();
    CloseNow();
}

void UIPopupWeeklyJackpot::OnRedeemFailed() {
    const std::string message = _redeemCall ? _redeemCall->_errorResponse->message : std::string();
    Quillamor::Mgrs::GameLogWarning(DebugMsgCategory::ServerAPI, "The weekly jackpot gift was not redeemed: " + message);
    _isRedeeming = false;
    CloseNow();
    TellRedeemFailed(message);
}

}  // namespace Quillamor::UIs
