#include "lobby/effects/resource_object.h"

#include <utility>

#include "lobby/effects/decimal_field.h"
#include "lobby/effects/resource_collector.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/tween/shortcuts.h"

namespace {
constexpr float kBurstTime = 0.5f;
constexpr float kMaxFlightDelay = 0.3f;
constexpr float kFlightTime = 0.5f;
}  // namespace

void ResourceObject::setData(const quill::data::Decimal& resAmount, ResourceCollector* toWhere,
                             GameResourceType resType) {
    amount = resAmount;
    collector = toWhere;
    if (resType != GameResourceType::None) type = resType;
}

void ResourceObject::Burst(quill::engine::Vec3 target) {
    quill::tween::LocalMove(gameObject(), target, kBurstTime)
        .SetEase(quill::tween::Ease::OutCubic)
        .SetSnapping()
        .OnComplete([self = quill::engine::Ref<ResourceObject>(this)] {
            if (!self) return;
            self->StartRoutine(self->play(self->world().random().Range(0.0f, kMaxFlightDelay)));
        });
}

quill::engine::Routine ResourceObject::play(float delay) {
    if (delay > 0) co_await quill::engine::WaitForSeconds{delay};
    if (!collector) {
        world().Destroy(gameObject());
        co_return;
    }
    // World moves of each axis reach the landing point in the parent's space as well; the two
    // eases make the path a curve.
    const quill::engine::Vec3 to = collector->CollectPosition()->position();
    quill::tween::MoveX(gameObject(), to.x, kFlightTime).SetEase(quill::tween::Ease::OutQuad).SetSnapping();
    quill::tween::Tween rise = quill::tween::MoveY(gameObject(), to.y, kFlightTime);
    rise.SetEase(quill::tween::Ease::InQuad).SetSnapping();
    co_await quill::engine::WaitWhile{[rise] { return rise.IsActive(); }};
    if (!collector) {
        world().Destroy(gameObject());
        co_return;
    }
    collector->collectResource(this);
    EndAnimation();
}

void ResourceObject::EndAnimation() {
    if (auto ended = std::exchange(onAnimationEnded, nullptr)) ended();
}

void ResourceObject::Fields(quill::engine::FieldVisitor& v) {
    v("collector", collector);
    v("type", type);
    DecimalField(v, "amount", amount);
}
