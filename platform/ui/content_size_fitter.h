#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/ui/rect.h"

namespace quill::ui {

// Sizes its rect, on the axes asked, to the preferred size of the layout group on the same
// object, when the canvases update (before the layouts place anything).
class ContentSizeFitter final : public engine::Component {
    QUILL_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode : int32_t { Unconstrained, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fields(engine::FieldVisitor& v) override {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }
    // Nothing without a rect transform and an enabled layout group beside it.
    void Fit(Vec2 ownSize, Vec2 parentSize);
};

}  // namespace quill::ui
