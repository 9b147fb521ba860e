#pragma once

#include "platform/engine/component.h"
#include "platform/engine/delegate.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// A countdown on an object of its own ("Tournament Timer"): each frame it writes the minutes and
// seconds left ("MM:SS", hours dropped) into its text, and at the end it calls back once and
// removes its object.
class TournamentTimer : public quill::engine::Component {
    QUILL_COMPONENT(TournamentTimer)
public:
    using OnTimeupDelegate = quill::engine::Callback<>;

    OnTimeupDelegate OnTimeup;
    bool isTimeup = false;
    quill::engine::Ref<quill::ui::Text> text;  // may be none
    double remainTime = -1;

    // The first step runs inside the call: a duration of 0 or less is up (and called back) before
    // it returns.
    static TournamentTimer* createTimer(quill::engine::Ref<quill::ui::Text> text, double seconds, OnTimeupDelegate onTimeUp);
    // Ends the countdown without calling back.
    void stopTimer();

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine CountDown(double seconds);
    void ShowRemaining();
};

}  // namespace Quillamor::UIs
