#include "server/state/promotion_timer.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::Mgrs {

PromotionTimer* PromotionTimer::createTimer(std::shared_ptr<PromotionInfo> record, float recallTime, OnTimeupDelegate onTimeup) {
    quill::engine::GameObject* object = quill::engine::World::Current().CreateObject(record->promotionName + " Timer");
    auto* timer = object->AddComponent<PromotionTimer>();
    timer->info = std::move(record);
    timer->OnTimeup = std::move(onTimeup);
    timer->StartRoutine(timer->CountDown(recallTime));
    return timer;
}

quill::engine::Routine PromotionTimer::CountDown(float recallTime) {
    // Counting starts in the next frame: a timer of no time that fired inside its creation would
    // fire before the manager has entered it, and its entry would then never go.
    co_await quill::engine::NextFrame{};
    float elapsed = 0;
    while (elapsed < recallTime) {
        elapsed += world().clock().deltaTime;
        remainTime = recallTime - elapsed;
        co_await quill::engine::NextFrame{};
    }
    isTimeup = true;
    OnTimeup(info);
}

void PromotionTimer::Fields(quill::engine::FieldVisitor& v) {
    v("isTimeup", isTimeup);
    v("remainTime", remainTime);
}

}  // namespace Quillamor::Mgrs
