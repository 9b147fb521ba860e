/*
 * Converts a layout group's preferred size into the sizeDelta that produces it.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/engine/game_object.h"
#include "platform/ui/layout_group.h"

namespace quill::ui {

void ContentSizeFitter::Fit(Vec2 ownSize, Vec2 parentSize) {
    auto* rect = GetComponent<RectTransform>();
    auto* group = GetComponent<LayoutGroup>();
    if (rect == nullptr || group == nullptr || !group->enabled()) return;
    Vec2 preferred = group->PreferredSize(ownSize);
    Vec2 fromAnchors = Scale(parentSize, rect->anchorMax - rect->anchorMin);
    // The anchors already supply part of the size: in a 400-wide parent, anchors 0 to 0.5 give
    // 200, so a preferred 300 needs a sizeDelta of 100.
    if (horizontalFit == FitMode::PreferredSize) rect->sizeDelta.x = preferred.x - fromAnchors.x;
    if (verticalFit == FitMode::PreferredSize) rect->sizeDelta.y = preferred.y - fromAnchors.y;
}

}  // namespace quill::ui
