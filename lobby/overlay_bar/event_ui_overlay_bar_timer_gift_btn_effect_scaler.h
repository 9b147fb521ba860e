#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math_types.h"

// One effect of the timer gift button that grows with the gift's progress.
class EventUIOverlayBarTimerGiftBtn_EffectScaler final : public quill::engine::Component {
    QUILL_COMPONENT(EventUIOverlayBarTimerGiftBtn_EffectScaler)
public:
    quill::engine::Vec3 _initialScale{1, 1, 1};
    quill::engine::Vec3 _maxScale{1, 1, 1};

    // Local scale between the two scales at `progress` (0 to 1), by spherical interpolation.
    void SetScaleWithProgress(float progress);

    void Fields(quill::engine::FieldVisitor& v) override;
};
