#include "slot_room/machine/sprite_frame_animator.h"

#include "platform/engine/world.h"

void SpriteFrameAnimator::SetRequiredUpdateImages(const std::vector<SlotMachine_Slot*>& imgs, const std::vector<Sprite>& frames) {
    _imgs.assign(imgs.begin(), imgs.end());
    _spriteFrameIndex = 0;
    _tmpChangeTime = 0;
    _tmpGapTime = 0;
    _isReady = true;
    _isForceToStop = false;
    _spriteFrames = frames;
}

void SpriteFrameAnimator::RemoveRequiredUpdateImages() {
    _imgs.clear();
    _isForceToStop = true;
}

void SpriteFrameAnimator::UpdateImage(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _spriteFrames.size()) return;
    for (const auto& img : _imgs)
        if (SlotMachine_Slot* slot = img.Get()) slot->SetSprite(_spriteFrames[static_cast<size_t>(index)]);
}

void SpriteFrameAnimator::Update() {
    if (!_isReady) return;
    const float dt = world().clock().deltaTime;
    if (!_isGapTime && !ChangeDue(dt)) return;
    UpdateImage(_spriteFrameIndex);
    ++_spriteFrameIndex;
    if (static_cast<size_t>(_spriteFrameIndex) < _spriteFrames.size()) return;
    EndPass(dt);
}

bool SpriteFrameAnimator::ChangeDue(float dt) {
    if (_tmpChangeTime > 0) {
        _tmpChangeTime -= dt;
        return false;
    }
    _tmpChangeTime = _changeTime;
    return true;
}

// At the end of a pass the last frame is shown again each frame until the gap clock runs out;
// then the next pass starts from frame 0.
void SpriteFrameAnimator::EndPass(float dt) {
    if (_isForceToStop) {
        Stop();
        return;
    }
    if (_tmpGapTime > 0) {
        _isGapTime = true;
        _tmpGapTime -= dt;
        --_spriteFrameIndex;
        return;
    }
    _tmpGapTime = _gapTime;
    _isGapTime = false;
    _spriteFrameIndex = 0;
}

void SpriteFrameAnimator::Stop() {
    _isReady = false;
    _isForceToStop = false;
    _isGapTime = false;
    _spriteFrameIndex = 0;
    _tmpChangeTime = 0;
    _tmpGapTime = 0;
}
