#include "slot_room/machine/machine_requests.h"

#include <memory>

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "server/api/api_mgr.h"
#include "server/api/data_api_request.h"
#include "server/requests/player/api_get_player_info.h"
#include "server/requests/player/api_get_player_profile.h"
#include "server/requests/spin/api_post_create_slot_bet.h"
#include "server/state/player_mgr.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/ties/spin_bet_source.h"

namespace Quillamor::Mgrs::Machine {

namespace {

using Quillamor::Data::API::DataAPIRequest;

std::shared_ptr<DataAPIRequest> RetriedRequest() {
    auto request = std::make_shared<DataAPIRequest>();
    request->_isFailNRetry = true;
    return request;
}

APIMgr::APIMethod* Methods() {
    APIMgr* mgr = APIMgr::instance();
    if (mgr == nullptr) GameLogError(DebugMsgCategory::GameSystem, "The slot machine has no request manager to call the server");
    return mgr != nullptr ? &mgr->_apiMethods : nullptr;
}

void Debit(const Quillamor::API::ISpinBetSource& bets) {
    if (auto* players = PlayerMgr::Find(&PlayerMgr::_playerInfoHandler))
        players->UseCoin(quill::data::Decimal::Multiply(bets.CurrentLineNum(), bets.CurrentBetAmount()).value_or(quill::data::Decimal()));
}

}  // namespace

bool PlaceSpinBet(bool isFreeSpin, CB cancelled) {
    const auto* bets = Quillamor::Frameworks::Provided<Quillamor::API::ISpinBetSource>();
    APIMgr::APIMethod* methods = Methods();
    using Quillamor::API::APIPostCreateSlotBet;
    APIPostCreateSlotBet* bet = methods != nullptr ? APIPostCreateSlotBet::Template(methods->_apiPostCreateSlotBetGame) : nullptr;
    if (bets == nullptr || bet == nullptr) {
        GameLogError(DebugMsgCategory::GameInfo, "No spin: the room has no lines and bet or no bet request");
        return false;
    }
    if (bets->CurrentLineNum() <= 0 || bets->CurrentBetAmount() <= quill::data::Decimal()) {
        GameLogError(DebugMsgCategory::GameInfo, "No spin: the room has no lines or no bet to play");
        return false;
    }
    if (!isFreeSpin) Debit(*bets);
    bet->_isFreeSpin = isFreeSpin;
    auto request = RetriedRequest();
    request->_cancelCB = std::move(cancelled);
    APIPostCreateSlotBet::PrepareAPI(bet, request);
    return true;
}

void FetchPlayerInfo(CB received) {
    APIMgr::APIMethod* methods = Methods();
    using Quillamor::API::APIGetPlayerInfo;
    APIGetPlayerInfo* info = methods != nullptr ? APIGetPlayerInfo::Template(methods->_apiGetPlayerInfo) : nullptr;
    if (info == nullptr) return;
    info->_needUpdateUI = false;
    auto request = RetriedRequest();
    request->_successCB = std::move(received);
    APIGetPlayerInfo::PrepareAPI(info, request);
}

void FetchPlayerProfile() {
    APIMgr::APIMethod* methods = Methods();
    using Quillamor::API::APIGetPlayerProfile;
    APIGetPlayerProfile* profile = methods != nullptr ? APIGetPlayerProfile::Template(methods->_apiGetPlayerProfile) : nullptr;
    if (profile != nullptr) APIGetPlayerProfile::PrepareAPI(profile, RetriedRequest());
}

}  // namespace Quillamor::Mgrs::Machine
