#pragma once

#include <functional>

#include "lobby/effects/game_resource_type.h"
#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

class ResourceCollector;

// One flying icon: it bursts out of its source, then flies on a curve to its collector, which
// takes it over on arrival.
class ResourceObject : public quill::engine::Component {
    QUILL_COMPONENT(ResourceObject)
public:
    using OnAnimationEndedDelegate = std::function<void()>;

    // Runs once: after the icon has been handed to its collector, or when the icon goes before
    // it arrived, so what waits for the last icon never waits for ever.
    OnAnimationEndedDelegate onAnimationEnded;
    quill::engine::Ref<ResourceCollector> collector;
    GameResourceType type = GameResourceType::None;
    quill::data::Decimal amount;

    GameResourceType Type() const { return type; }
    void SetType(GameResourceType value) { type = value; }
    const quill::data::Decimal& Amount() const { return amount; }

    void setData(const quill::data::Decimal& resAmount, ResourceCollector* toWhere, GameResourceType resType);
    // Bursts to `target` (in the parent's space), then flies after a random short delay.
    void Burst(quill::engine::Vec3 target);
    quill::engine::Routine play(float delay);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnDestroy() override { EndAnimation(); }

private:
    void EndAnimation();
};
