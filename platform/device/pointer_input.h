#pragma once

#include "platform/engine/handles.h"
#include "platform/ui/button.h"
#include "platform/ui/rect.h"

namespace quill::engine {
class World;
}

namespace quill::device {

using ui::Vec2;

// The mouse as a finger: each call fills the world's `Input` for the coming frame (the touch,
// the mouse position and its button-down) and presses and releases buttons through the same
// routing as `TapAt` (ButtonAt in raycast.h, Press/Release in tap.h). A button pressed by the
// down clicks on the up when the pointer is still over it; lifted elsewhere, it is let go without
// the click. A press that travels further than the drag threshold from where it went down is a
// drag (of a scroll view, say): its button is let go at once, without the click. Points are
// screen pixels, origin lower-left.
class PointerInput {
public:
    static constexpr float kDragThreshold = 20;

    void Down(engine::World& world, Vec2 point);
    void Move(engine::World& world, Vec2 point);
    void Up(engine::World& world, Vec2 point);

    bool down() const { return _down; }

private:
    engine::Ref<ui::Button> _held;
    Vec2 _downPoint;
    bool _down = false;
};

}  // namespace quill::device
