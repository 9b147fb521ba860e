#pragma once

#include "platform/engine/component.h"
#include "platform/engine/field_visitor.h"
#include "platform/engine/math_types.h"

// Scales its object for the screen's shape each time it is enabled: `_wideV3` on screens at
// least 1.6 times as wide as high, `_narrowV3` on the others.
class ResizeDueToResolution : public quill::engine::Component {
    QUILL_COMPONENT(ResizeDueToResolution)
public:
    static constexpr float kWideAspect = 1.6f;

    quill::engine::Vec3 _wideV3{1, 1, 1};
    quill::engine::Vec3 _narrowV3{1, 1, 1};

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void OnEnable() override;
};
