#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math_types.h"

// The colours win lines are drawn in, handed out in turn; the turn carries over from spin to spin.
class SlotMachineMgr_PayLineColoringHandler : public quill::engine::Component {
    QUILL_COMPONENT(SlotMachineMgr_PayLineColoringHandler)
public:
    std::vector<quill::engine::Color> _winPlayLineColor;
    int32_t colorIndex = 0;  // the next colour

    void Fields(quill::engine::FieldVisitor& v) override { v("_winPlayLineColor", _winPlayLineColor); }

    // The next colour, back to the first past the last; none (logged) while the list is empty.
    std::optional<quill::engine::Color> GetWinLineColor();
};
