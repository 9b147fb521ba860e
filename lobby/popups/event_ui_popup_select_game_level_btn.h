#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/popups/event_popup_confirm_button.h"
#include "lobby/screen/event_ui_lobby_slot_machine_jackpot_text.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quillamor::Events {

// One room (bet level) of the room choice popup: its stars, its maximum bet and its jackpot mark.
// A click closes the popup, records the room as the player's choice, reports the choice to
// analytics and starts "On Click Select Level Btn".
class EventUIPopupSelectGameLevelBtn : public EventPopupConfirmButton {
    QUILL_COMPONENT(EventUIPopupSelectGameLevelBtn)
public:
    // The analytics service's standard content-selection event.
    static constexpr const char* kEventSelectContent = "select_content";

    int32_t _roomIndex = 0;  // the room's place in the casino's list
    std::string _roomId;
    std::string _casinoId;
    std::vector<quill::engine::Ref<quill::ui::Image>> _stars;
    quill::engine::Ref<quill::ui::Text> _maxBetTxt;
    quill::engine::Ref<quill::ui::Image> _jackPot;
    quill::engine::ObjectRef _lockedObj;                    // editor wiring; nothing here uses it
    quill::engine::Ref<quill::ui::Text> _lockedMinLvTxt;    // editor wiring; nothing here uses it
    quill::engine::Ref<EventUILobbySlotMachineJackpotText> _jackpotTextObj;  // a jackpot room's theme jackpot

    // Keeps the popup's record (a `DataUIPopupSelectGameLevel`) and shows the room at `_roomIndex`
    // of its casino.
    void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupMsg> data) override;
    void OnClickButton() override;
    // Its jackpot text stops following the store.
    void CleanUp();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowStars();
    void SendSelectContent() const;
};

}  // namespace Quillamor::Events
