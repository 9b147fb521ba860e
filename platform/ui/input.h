#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/world_system.h"

namespace quill::ui {

enum class TouchPhase : int32_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    Vec2 position;  // screen pixels, origin at the lower-left corner
    TouchPhase phase = TouchPhase::Began;
};

// The pointer and screen state of one frame, one per world (`Input::Of(world)`). The device
// layer, or a test, fills it before the frame; components read it during the frame; touches and
// the mouse-down of the frame are cleared when the frame ends. The mouse position and the screen
// size stay until changed.
class Input final : public WorldSystem {
public:
    explicit Input(engine::World& world) : WorldSystem(world, engine::FramePhase::Destroy) {}

    static Input& Of(engine::World& world);

    const std::vector<Touch>& touches() const { return _touches; }
    size_t touchCount() const { return _touches.size(); }
    // The primary mouse button went down in this frame.
    bool mouseButtonDown() const { return _mouseButtonDown; }
    Vec2 mousePosition() const { return _mousePosition; }
    Vec2 screenSize() const { return _screenSize; }

    void AddTouch(Touch touch) { _touches.push_back(touch); }
    void PressMouse(Vec2 position);
    void SetMousePosition(Vec2 position) { _mousePosition = position; }
    // A phone held sideways until told otherwise; sizes below one pixel are refused.
    void SetScreenSize(Vec2 size);

    void StepFrame(const engine::FrameClock& clock) override;

private:
    std::vector<Touch> _touches;
    bool _mouseButtonDown = false;
    Vec2 _mousePosition;
    Vec2 _screenSize{1920, 1080};
};

}  // namespace quill::ui
