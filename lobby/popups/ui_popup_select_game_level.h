#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "lobby/popups/data_ui_popup_select_game_level.h"
#include "lobby/popups/event_ui_popup_select_game_level_btn.h"
#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// The room (bet level) choice of a casino: its icon, its number of lines, its theme jackpot and one
// button per room, made from the room-button template in the casino's room order. A room button's
// click closes it.
class UIPopupSelectGameLevel : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupSelectGameLevel> {
    QUILL_COMPONENT(UIPopupSelectGameLevel)
public:
    using Record = Quillamor::Data::UIPopups::DataUIPopupSelectGameLevel;

    std::vector<quill::engine::Ref<Quillamor::Events::EventUIPopupSelectGameLevelBtn>> _gameLvBtnPool;
    quill::engine::Ref<Quillamor::Events::EventUIPopupSelectGameLevelBtn> _gameLvBtnPrefab;  // hidden, under the buttons' parent
    quill::engine::Ref<Quillamor::Events::EventUILobbySlotMachineJackpotText> _jackpotText;
    quill::engine::Ref<quill::ui::Image> _slotIconImg;
    std::string casinoID;
    quill::engine::Ref<quill::ui::Text> tx_lines;  // may be unset

    void OnEnter(std::shared_ptr<Record> data) override;
    // The base exit, then the jackpot texts stop following the store.
    void OnExit() override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowCasino(const Quillamor::API::AllCasinoNRoomReply::Casinos& casino);
    void AddRoomButtons(const std::shared_ptr<Record>& record, size_t roomCount);
};

}  // namespace Quillamor::UIs
