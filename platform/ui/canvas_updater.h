#pragma once

#include "platform/ui/world_system.h"

namespace quill::ui {

// Brings every shown canvas up to date: content-size fitters size their rects (deepest first),
// then each layout group places its children and every rect writes its object's local position
// (parents first). Runs at the end of every frame once a canvas exists; call it to see a change at
// once.
void UpdateCanvases(engine::World& world);

// The end-of-frame update, one per world; the first canvas to wake makes it.
class CanvasUpdater final : public WorldSystem {
public:
    explicit CanvasUpdater(engine::World& world) : WorldSystem(world, engine::FramePhase::EndOfFrame) {}
    void StepFrame(const engine::FrameClock& clock) override;
};

}  // namespace quill::ui
