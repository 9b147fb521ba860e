#include "server/state/player_mgr_player_info_handler.h"

#include <utility>

#include "platform/data/try_parse.h"
#include "server/state/view_handler_of_scene.h"

namespace Quillamor::Mgrs {

void PlayerMgr_PlayerInfoHandler::InitPlayerInfo(std::shared_ptr<PlayerData> record) {
    _inited = true;
    isFirstInit = false;
    _playerInfo = std::move(record);
    _updatePlayerInfoCB(_playerInfo);
}

quill::data::Decimal PlayerMgr_PlayerInfoHandler::GetCoin() const {
    quill::data::Decimal balance;
    if (_playerInfo == nullptr) return balance;
    for (const Asset& asset : _playerInfo->assets) {
        quill::data::Decimal amount;
        if (asset.typeCode != "CHIP" || !quill::data::TryParse(asset.amount, amount)) continue;
        if (auto sum = quill::data::Decimal::Add(balance, amount)) balance = *sum;
    }
    return balance;
}

void PlayerMgr_PlayerInfoHandler::UpdatePlayerInfo() {
    if (UIMgr_UIViewHandler* views = ViewHandlerOfScene()) views->UpdateUIOverlayLobbyTopBarText();
}

}  // namespace Quillamor::Mgrs
