#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/sprite.h"
#include "slot_room/machine/slot_machine_slot.h"

// Steps the landed special symbols of a result (wilds, scatters, bonus symbols) through their
// animation frames together: a picture every `_changeTime`, and between two passes the last
// frame held for `_gapTime`. The first pass starts at once and has no hold after it.
class SpriteFrameAnimator : public quill::engine::Component {
    QUILL_COMPONENT(SpriteFrameAnimator)
public:
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    std::vector<Sprite> _spriteFrames;
    bool _isReady = false;
    bool _isForceToStop = false;
    std::vector<quill::engine::Ref<SlotMachine_Slot>> _imgs;
    float _changeTime = 0.02f;
    float _tmpChangeTime = 0.5f;
    float _gapTime = 0.3f;
    float _tmpGapTime = 0.3f;
    bool _isGapTime = false;
    int32_t _spriteFrameIndex = 0;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_changeTime", _changeTime);
        v("_gapTime", _gapTime);
    }

    void SetRequiredUpdateImages(const std::vector<SlotMachine_Slot*>& imgs, const std::vector<Sprite>& frames);
    // The symbols are let go; the animation ends with its current pass.
    void RemoveRequiredUpdateImages();
    void UpdateImage(int32_t index);

protected:
    void Update() override;

private:
    // The change clock has run out (reloading it), or runs on and no picture is due this frame.
    bool ChangeDue(float dt);
    void EndPass(float dt);
    void Stop();
};
