#include "lobby/popups/event_ui_popup_select_game_level_btn.h"

#include "core/analytics/game_analytics.h"
#include "lobby/popups/data_ui_popup_select_game_level.h"
#include "lobby/room_entry/task_ui_popup_select_game_level_on_click_select_level_btn.h"
#include "platform/data/decimal.h"
#include "platform/data/text.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "server/state/game_mgr.h"

namespace Quillamor::Events {

using Quillamor::Data::UIPopups::DataUIPopupSelectGameLevel;

void EventUIPopupSelectGameLevelBtn::Fields(quill::engine::FieldVisitor& v) {
    EventPopupConfirmButton::Fields(v);
    v("_roomIndex", _roomIndex);
    v("_roomId", _roomId);
    v("_casinoId", _casinoId);
    v("_stars", _stars);
    v("_maxBetTxt", _maxBetTxt);
    v("_jackPot", _jackPot);
    v("_lockedObj", _lockedObj);
    v("_lockedMinLvTxt", _lockedMinLvTxt);
    v("_jackpotTextObj", _jackpotTextObj);
}

void EventUIPopupSelectGameLevelBtn::Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupMsg> data) {
    EventPopupConfirmButton::Init(data);
    const auto record = std::dynamic_pointer_cast<DataUIPopupSelectGameLevel>(data);
    const auto* casino = record != nullptr ? record->_selectedCasinos.get() : nullptr;
    if (casino == nullptr || _roomIndex < 0 || static_cast<size_t>(_roomIndex) >= casino->rooms.size()) return;
    const auto& room = casino->rooms[static_cast<size_t>(_roomIndex)];
    _roomId = room.roomId;
    _casinoId = casino->casinoId;
    ShowStars();
    int32_t maxBet = 0;
    quill::data::TryParse(room.maxBetAmount, maxBet);
    if (_maxBetTxt) _maxBetTxt->text = quill::data::Decimal(maxBet).ToStringN(0);
    const bool jackpotRoom = quill::data::EqualsIgnoreCase(room.jackpot, "true");
    if (_jackPot) _jackPot->gameObject()->SetActive(jackpotRoom);
    if (jackpotRoom && _jackpotTextObj) _jackpotTextObj->Init(_casinoId);
}

void EventUIPopupSelectGameLevelBtn::CleanUp() {
    if (_jackpotTextObj) _jackpotTextObj->CleanUp();
}

void EventUIPopupSelectGameLevelBtn::ShowStars() {
    for (size_t star = 0; star < _stars.size(); ++star)
        if (_stars[star]) _stars[star]->gameObject()->SetActive(static_cast<size_t>(_roomIndex) >= star);
}

void EventUIPopupSelectGameLevelBtn::OnClickButton() {
    EventPopupConfirmButton::OnClickButton();
    // A second room tapped in the same frame leaves the first choice as it is.
    if (TaskUIPopupSelectGameLevel_OnClickSelectLevelBtn::IsUnderWay()) return;
    using Quillamor::Mgrs::GameMgr;
    if (auto* rooms = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler)) {
        // The room is one of the casino this popup shows, whichever tile was tapped since.
        quill::data::TryParse(_casinoId, rooms->_selectedCasinoId);
        rooms->_selectedRoomIndex = _roomIndex;
        rooms->_selectedRoomId = _roomId;
    }
    SendSelectContent();
    TaskUIPopupSelectGameLevel_OnClickSelectLevelBtn().Init();
}

void EventUIPopupSelectGameLevelBtn::SendSelectContent() const {
    Quillamor::GameAnalytics::Of(world()).LogEvent(
        kEventSelectContent, {{"casino_id", _casinoId}, {"room_id", _roomId}, {"room_level", int64_t{_roomIndex}}});
}

}  // namespace Quillamor::Events
