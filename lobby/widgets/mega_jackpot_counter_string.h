#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

// One digit cell of the mega-jackpot counter: two labels take turns, one rolling in from
// `pos_start` to `pos_display` while the other rolls out to `pos_end`. The cell counts upward one
// digit per roll (9 wraps to 0) until it shows `currentValue`; to blank it rolls once to an empty
// label.
class MegaJackpotCounterString : public quill::engine::Component {
    QUILL_COMPONENT(MegaJackpotCounterString)
public:
    int32_t currentValue = -1;  // the target digit, -1 for blank
    quill::engine::Ref<quill::ui::Text> textA;
    quill::engine::Ref<quill::ui::Text> textB;
    quill::engine::ObjectRef pos_display;
    quill::engine::ObjectRef pos_start;
    quill::engine::ObjectRef pos_end;
    float durnation = 0.1f;  // seconds of one roll
    quill::engine::Ref<quill::ui::Text> currentText;  // the label showing the digit; unset until the first roll
    int32_t displayValue = -1;  // the digit shown, -1 for blank
    float timer = 0;            // held
    bool canMove = true;        // false while a roll runs

    // The target digit; a negative value is blank.
    void setNum(int32_t targetValue) { currentValue = targetValue < 0 ? -1 : targetValue; }
    void setEmpty() { currentValue = -1; }

    // One fixed-rate step: starts the next roll when the cell does not show its target and no roll
    // runs.
    void RollStep();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void FixedUpdate() override;

private:
    void Roll(quill::ui::Text& incoming, quill::ui::Text& outgoing);
    void RollEnded() { canMove = true; }
};
