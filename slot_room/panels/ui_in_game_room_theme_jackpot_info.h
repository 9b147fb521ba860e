#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "slot_room/machine/slot_machine_slot.h"

namespace Quillamor::UIs {

// The theme-jackpot panel's info sheet: the jackpot symbol on each cell with its text, fading in
// and out.
class UIInGameRoomThemeJackpotInfo : public quill::engine::Component {
    QUILL_COMPONENT(UIInGameRoomThemeJackpotInfo)
public:
    static constexpr float kFadeSeconds = 0.3f;

    quill::engine::Ref<quill::ui::Image> panelBG;
    std::vector<quill::engine::Ref<SlotMachine_Slot>> slotList;
    std::vector<quill::engine::Ref<quill::ui::Text>> textList;

    bool IsOn() const { return isOn; }
    // Every cell shows the symbol of id int(`slot_id`), as the reels draw it from the room's theme.
    // Before the room's theme is there, the symbol is kept and shown when the sheet opens.
    void setupInfo(const std::string& slot_id);
    void openInfo(bool isOpen);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    bool isOn = false;
    std::string _pendingSlotId;
};

}  // namespace Quillamor::UIs
