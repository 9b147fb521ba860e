#pragma once

#include "platform/engine/component.h"

// Removes its object `deadTime` seconds after the component is created.
class DestroyTime : public quill::engine::Component {
    QUILL_COMPONENT(DestroyTime)
public:
    float deadTime = 0;

    void Fields(quill::engine::FieldVisitor& v) override { v("deadTime", deadTime); }

protected:
    void Awake() override;
};
