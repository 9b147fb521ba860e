/*
 * Updates layout in two walks over the canvases, sizes first and placement second, because the
 * second walk recomputes each space from the sizes the first one wrote.
 */
#include "platform/ui/canvas_updater.h"

#include "platform/ui/canvas_walk.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/input.h"
#include "platform/ui/layout_group.h"

namespace quill::ui {

void UpdateCanvases(engine::World& world) {
    WalkCanvases(world, [](const WalkNode&) { return true; },
                 [&world](const WalkNode& node) {
                     // Runs on leaving a node, so fitters further down have already set their
                     // sizes.
                     auto* fitter = ExactComponent<ContentSizeFitter>(node.object);
                     if (fitter == nullptr || !fitter->enabled()) return;
                     Vec2 parentSize = node.parent != nullptr ? node.parent->space.local.size : Input::Of(world).screenSize();
                     fitter->Fit(node.space.local.size, parentSize);
                 });
    WalkCanvases(world, [](const WalkNode& node) {
        auto* group = node.object.GetComponent<LayoutGroup>();
        // Must run before the walk descends, since each child's space is computed from its rect
        // when reached.
        if (group != nullptr && group->enabled()) group->Arrange(node.space.local.size);
        return true;
    });
}

void CanvasUpdater::StepFrame(const engine::FrameClock&) { UpdateCanvases(world()); }

}  // namespace quill::ui
