#include "slot_room/panels/tournament_timer.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

TournamentTimer* TournamentTimer::createTimer(quill::engine::Ref<quill::ui::Text> text, double seconds, OnTimeupDelegate onTimeUp) {
    auto* timer = quill::engine::World::Current().CreateObject("Tournament Timer")->AddComponent<TournamentTimer>();
    timer->OnTimeup = std::move(onTimeUp);
    timer->text = std::move(text);
    timer->StartRoutine(timer->CountDown(seconds));
    return timer;
}

void TournamentTimer::stopTimer() {
    StopAllRoutines();
    OnTimeup = OnTimeupDelegate();
    world().Destroy(gameObject());
}

// Frame time counts from the frame after the one the timer was made in, so a fresh timer shows
// its whole duration first.
quill::engine::Routine TournamentTimer::CountDown(double seconds) {
    double elapsed = 0;
    while (elapsed < seconds) {
        remainTime = seconds - elapsed;
        ShowRemaining();
        co_await quill::engine::NextFrame{};
        elapsed += world().clock().deltaTime;
    }
    isTimeup = true;
    OnTimeupDelegate onTimeup = OnTimeup;
    world().Destroy(gameObject());
    onTimeup();
}

void TournamentTimer::ShowRemaining() {
    if (!text) return;
    const auto whole = static_cast<long long>(std::floor(remainTime));
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
    text->text = shown;
}

void TournamentTimer::Fields(quill::engine::FieldVisitor& v) {
    v("isTimeup", isTimeup);
    v("text", text);
    v("remainTime", remainTime);
}

}  // namespace Quillamor::UIs
