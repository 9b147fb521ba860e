#pragma once

#include "lobby/effects/game_resource_type.h"
#include "lobby/effects/resource_collect_animation_data.h"
#include "core/ties/resource_flight_ends.h"

// Marks a source of flying icons (a claim button, a popup); it registers itself before the grant
// and the icons start from it when the amount is known.
class ResourceCreator : public Quillamor::Effects::ResourceCreatorBase {
    QUILL_COMPONENT(ResourceCreator)
public:
    GameResourceType type = GameResourceType::None;

    GameResourceType Type() const override { return type; }
    void SetType(GameResourceType value) override { type = value; }

    // Plays `data` from here when it is of this source's kind; another kind plays nothing.
    void PlayAnimationWithData(ResourceCollectAnimationData data);

    void Fields(quill::engine::FieldVisitor& v) override { v("type", type); }
};
