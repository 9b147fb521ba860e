#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/ui/sprite.h"

// Flips its object's image through `spriteList` at `FPS` frames a second, from its first frame
// for as long as the object is active. An empty list shows nothing and keeps waiting; a frame
// rate of 0 or less is logged once and holds the frame shown until it is set again.
class AnimatedSprite : public quill::engine::Component {
    QUILL_COMPONENT(AnimatedSprite)
public:
    std::vector<std::shared_ptr<quill::ui::Sprite>> spriteList;
    float FPS = 30;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    quill::engine::Routine Animate();
    // Logs, once until the rate is fixed, that the frame rate gives no frames.
    void HoldFrame();

    bool _heldLogged = false;
};
