#pragma once

#include "platform/engine/component.h"

// Removes its object `_timeToDestroy` seconds after its first frame (short-lived effects).
class AutoDestroyer : public quill::engine::Component {
    QUILL_COMPONENT(AutoDestroyer)
public:
    float _timeToDestroy = 1;

    void Fields(quill::engine::FieldVisitor& v) override { v("_timeToDestroy", _timeToDestroy); }

protected:
    void Start() override;
};
