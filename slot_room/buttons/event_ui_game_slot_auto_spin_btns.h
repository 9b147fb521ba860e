#pragma once

#include <cstdint>

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

// The buttons of the auto-spin table, which a long press of the spin button opens. Each closes
// the table and gives the spin button back its taps.
class EventUIGameSlotAutoSpinTableBtn : public EventGameButton {
public:
    quill::engine::Ref<quill::ui::Button> _spinBtn;  // the bottom bar's spin button
    quill::engine::ObjectRef _autoSpinTableObj;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void CloseTable();
};

// One count of the table (`_autoSpinTimes`, -1 without limit): auto-spin starts with it.
class EventUIGameSlotAutoSpinBtn : public EventUIGameSlotAutoSpinTableBtn {
    QUILL_COMPONENT(EventUIGameSlotAutoSpinBtn)
public:
    int32_t _autoSpinTimes = 1;

    void Fields(quill::engine::FieldVisitor& v) override;
    void OnClickButton() override;
};

// Closes the table without starting anything.
class EventUIGameSlotAutoSpinCancelBtn : public EventUIGameSlotAutoSpinTableBtn {
    QUILL_COMPONENT(EventUIGameSlotAutoSpinCancelBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
