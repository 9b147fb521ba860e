#pragma once

#include <vector>

#include "lobby/widgets/mega_jackpot_counter_string.h"
#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

// The mega jackpot as a row of rolling digit cells that climbs smoothly towards the newest amount:
// on each fixed-rate step it closes dt / `duration` of the gap (rounded up), and jumps the last 200
// or a fall at once. The cells are refreshed, right to left 0.05 s apart, at most once a second
// while the amount moves; the number is right-aligned and loses its leading digits when it has
// more than there are cells. Its owner feeds it (`setValue`).
class MegaJackpotCounter : public quill::engine::Component {
    QUILL_COMPONENT(MegaJackpotCounter)
public:
    static constexpr int kJumpGap = 200;       // a gap this small or smaller is closed at once
    static constexpr float kRefreshEvery = 1;  // seconds of climbing between two refreshes
    static constexpr float kCellDelay = 0.05f;  // seconds between two cells of a refresh

    std::vector<quill::engine::Ref<MegaJackpotCounterString>> countList;  // left to right
    quill::data::Decimal currAmount;     // the target
    quill::data::Decimal displayAmount;  // what the climb has reached
    float duration = 2;                  // time constant of the climb, seconds
    float timer = 0;                     // climbing time towards the next refresh

    int totalLength() const { return static_cast<int>(countList.size()); }
    void setValue(const quill::data::Decimal& amount);

    // One fixed-rate step of `dt` seconds.
    void Climb(float dt);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void FixedUpdate() override;

private:
    quill::data::Decimal NextAmount(float dt) const;
    quill::engine::Routine Refresh();

    quill::engine::RoutineHandle _refresh;
};
