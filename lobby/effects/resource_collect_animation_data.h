#pragma once

#include "lobby/effects/game_resource_type.h"
#include "platform/data/decimal.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/handles.h"
#include "platform/engine/math_types.h"

class ResourceCollector;
class ResourceCreator;

// One effect's parameters; copied per wave or per icon, so changing a registration's record does
// not touch icons already flying.
struct ResourceCollectAnimationData {
    GameResourceType type = GameResourceType::None;
    int objCount = 1;
    quill::engine::ObjectRef fromWhere;
    quill::engine::Ref<ResourceCollector> toWhere;
    quill::data::Decimal resourceAmount;
    int waveCount = -1;
    float duration = 3;
    float creationTimeGap = 0.05f;
    int minStartRandomRange = 50;
    int maxStartRandomRange = 250;
    quill::engine::Vec3 fromPos;

    ResourceCollectAnimationData() = default;
    // With a positive duration the gap spreads it over the waves, else over the icons.
    ResourceCollectAnimationData(GameResourceType type, quill::engine::GameObject* fromWhere,
                                 const quill::data::Decimal& resAmount, int objCount = 1, float timeGap = 0.05f,
                                 int minStartRandomRange = 50, int maxStartRandomRange = 250,
                                 ResourceCollector* toWhere = nullptr, int waveCount = -1, float duration = 3);

    // The same ten values; the copy takes the source's position of now.
    ResourceCollectAnimationData clone() const;

    void Fields(quill::engine::FieldVisitor& v);
};

// One preset: the record a size band plays.
struct defaultResData {
    GameResourceDataModel model = GameResourceDataModel::m5;
    ResourceCollectAnimationData data;
    void Fields(quill::engine::FieldVisitor& v) {
        v("model", model);
        v("data", data);
    }
};

// One pending registration: a source about to grant something, with what it will play.
struct RegisterCreatorWithData {
    quill::engine::Ref<ResourceCreator> creator;
    ResourceCollectAnimationData data;
};
