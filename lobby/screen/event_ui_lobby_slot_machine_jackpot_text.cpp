#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "server/state/game_mgr.h"

namespace Quillamor::Events {
namespace {

using JackpotStore = Quillamor::Mgrs::GameMgr_AllRoomThemeJackpotHandler;

JackpotStore* Store() { return Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_allRoomThemeJackpotHandler); }

}  // namespace

void EventUILobbySlotMachineJackpotText::Fields(quill::engine::FieldVisitor& v) {
    v("_jackpotTxt", _jackpotTxt);
    v("_cachedCasinoId", _cachedCasinoId);
}

void EventUILobbySlotMachineJackpotText::Init(const std::string& casinoId) {
    _cachedCasinoId = casinoId;
    if (_isAddedListener) return;
    JackpotStore* store = Store();
    if (store == nullptr) return;
    _isAddedListener = true;
    store->AddUpdateProgresCB(JackpotStore::Observer::Method(this, &EventUILobbySlotMachineJackpotText::UpdateJackpotTxt));
}

void EventUILobbySlotMachineJackpotText::CleanUp() {
    if (!_isAddedListener) return;
    _isAddedListener = false;
    // At the scene's end the store may be gone first, taking the listener with it.
    if (Quillamor::Mgrs::GameMgr::instance() == nullptr) return;
    if (JackpotStore* store = Store())
        store->RemoveUpdateProgressCB(JackpotStore::Observer::Method(this, &EventUILobbySlotMachineJackpotText::UpdateJackpotTxt));
}

void EventUILobbySlotMachineJackpotText::UpdateJackpotTxt(std::vector<std::string> casinoIds, std::vector<std::string> jackpots) {
    if (_cachedCasinoId.empty()) return;
    const auto found = std::find(casinoIds.begin(), casinoIds.end(), _cachedCasinoId);
    const auto index = static_cast<size_t>(found - casinoIds.begin());
    if (found == casinoIds.end() || index >= jackpots.size()) return ShowAmount(false);
    ShowAmount(true);
    if (UIElement_CountingText* amount = _jackpotTxt.Get()) amount->SetCountingText(jackpots[index], false, "");
}

void EventUILobbySlotMachineJackpotText::ShowAmount(bool shown) {
    if (UIElement_CountingText* amount = _jackpotTxt.Get()) amount->gameObject()->SetActive(shown);
}

}  // namespace Quillamor::Events
