#include "app/popups/lobby_rows.h"

#include <array>
#include <string>

#include "app/popups/open_popup.h"
#include "lobby/popups/ui_popup_select_game_level.h"
#include "server/state/game_mgr.h"

namespace Quillamor::App {

namespace {

using Quillamor::Data::UIPopups::DataUIPopupSelectGameLevel;
using Quillamor::Mgrs::GameMgr;

// The selected casino, sharing the store's reply; null when the store has no such casino.
std::shared_ptr<Quillamor::API::AllCasinoNRoomReply::Casinos> SelectedCasino() {
    auto* casinos = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    if (casinos == nullptr) return nullptr;
    auto* casino = casinos->getCasinoByID(std::to_string(casinos->_selectedCasinoId));
    return casino != nullptr ? std::shared_ptr<Quillamor::API::AllCasinoNRoomReply::Casinos>(casinos->_casinoNRoomInfo, casino)
                             : nullptr;
}

Quillamor::UIs::UIPopupBase* OpenSelectGameLevel(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupSelectGameLevel>();
    record->_selectedCasinos = SelectedCasino();
    return OpenPopup<Quillamor::UIs::UIPopupSelectGameLevel>(request, Prefabs(request)._popupUISelectGameLevelPrefab,
                                                  PopupHolder::System, record);
}

constexpr std::array kRows{PopupRowEntry{Quillamor::Mgrs::PopUpUIType::SelectGameLevel, OpenSelectGameLevel}};

}  // namespace

std::span<const PopupRowEntry> LobbyPopupRows() { return kRows; }

}  // namespace Quillamor::App
