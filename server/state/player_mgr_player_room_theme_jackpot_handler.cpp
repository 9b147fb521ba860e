#include "server/state/player_mgr_player_room_theme_jackpot_handler.h"

#include <utility>

#include "server/state/parsed_or_zero.h"
#include "server/state/template_call.h"
#include "server/state/view_handler_of_scene.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerRoomThemeJackpotHandler::SetIsEnterRoom(bool isEnterRoom) {
    _isEnterRoom = isEnterRoom;
    _tmpPeriodicTime = _periodicTime;
    // The old record stays in place; only this flag says that it no longer counts.
    if (!isEnterRoom) _isInited = false;
}

void PlayerMgr_PlayerRoomThemeJackpotHandler::InitPlayerRoomThemeJackpotInfo(
    std::shared_ptr<Quillamor::API::RoomThemeJackpotReply::ResponseData> reply) {
    if (reply == nullptr) return;
    _playerRoomThemeJackpotInfo = std::move(reply);
    _isInited = true;
}

std::vector<uint64_t> PlayerMgr_PlayerRoomThemeJackpotHandler::GetJackpotArr() const {
    const auto& info = *_playerRoomThemeJackpotInfo;
    return {ParsedOrZero<uint64_t>(info.themeJackpot1), ParsedOrZero<uint64_t>(info.themeJackpot2),
            ParsedOrZero<uint64_t>(info.themeJackpot3)};
}

void PlayerMgr_PlayerRoomThemeJackpotHandler::AddUpdateProgresCB(const Observer& observer) {
    _updateProgressCB += observer;
    _updateProgressCB(GetJackpotArr());
}

void PlayerMgr_PlayerRoomThemeJackpotHandler::Update() {
    if (!_isReady || !_isEnterRoom || !_isInited) return;
    _updateProgressCB(GetJackpotArr());
    CountDownToPoll();
}

void PlayerMgr_PlayerRoomThemeJackpotHandler::CountDownToPoll() {
    if (_tmpPeriodicTime > 0) {
        _tmpPeriodicTime -= world().clock().deltaTime;
        return;
    }
    _tmpPeriodicTime = _periodicTime;
    Poll();
}

void PlayerMgr_PlayerRoomThemeJackpotHandler::Poll() {
    auto request = std::make_shared<Quillamor::Data::API::DataAPIRequest>();
    request->_isFailNRetry = false;
    request->_successCB = quill::engine::Callback<>::Bound(this, [] {
        if (UIMgr_UIViewHandler* views = ViewHandlerOfScene()) views->ToggleInGameRankingNJackpot(true);
    });
    PrepareTemplateCall(&APIMgr::APIMethod::_apiGetRoomThemeJackpot, "_apiGetRoomThemeJackpot", std::move(request));
}

}  // namespace Quillamor::Mgrs
