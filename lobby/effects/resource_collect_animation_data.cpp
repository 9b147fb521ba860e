#include "lobby/effects/resource_collect_animation_data.h"


#include "lobby/effects/decimal_field.h"
#include "lobby/effects/resource_collector.h"
#include "platform/engine/game_object.h"

ResourceCollectAnimationData::ResourceCollectAnimationData(GameResourceType type, quill::engine::GameObject* fromWhere,
                                                           const quill::data::Decimal& resAmount, int objCount,
                                                           float timeGap, int minStartRandomRange,
                                                           int maxStartRandomRange, ResourceCollector* toWhere,
                                                           int waveCount, float duration)
    : type(type),
      objCount(objCount),
      fromWhere(fromWhere),
      toWhere(toWhere),
      resourceAmount(resAmount),
      waveCount(waveCount),
      duration(duration),
      creationTimeGap(timeGap),
      minStartRandomRange(minStartRandomRange),
      maxStartRandomRange(maxStartRandomRange),
      fromPos(fromWhere != nullptr ? fromWhere->position() : quill::engine::Vec3{}) {
    if (duration > 0)
        creationTimeGap = duration / static_cast<float>(waveCount >= 1 ? waveCount : objCount);
}

ResourceCollectAnimationData ResourceCollectAnimationData::clone() const {
    return {type, fromWhere.Get(), resourceAmount, objCount, creationTimeGap, minStartRandomRange,
            maxStartRandomRange, toWhere.Get(), waveCount, duration};
}

void ResourceCollectAnimationData::Fields(quill::engine::FieldVisitor& v) {
    v("type", type);
    v("objCount", objCount);
    v("fromWhere", fromWhere);
    v("toWhere", toWhere);
    DecimalField(v, "resourceAmount", resourceAmount);
    v("waveCount", waveCount);
    v("duration", duration);
    v("creationTimeGap", creationTimeGap);
    v("minStartRandomRange", minStartRandomRange);
    v("maxStartRandomRange", maxStartRandomRange);
}
