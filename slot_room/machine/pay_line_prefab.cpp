#include "slot_room/machine/pay_line_prefab.h"

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

void PayLinePrefab::Reset() {
    _tmpColorSwitchingTime = 0;
    _colorSwapingState = ColorSwapingState::None;
    _isGoingToStop = false;
    SetAlpha(0);
}

void PayLinePrefab::StartColorSwaping() {
    if (_colorSwapingState == ColorSwapingState::None) _colorSwapingState = ColorSwapingState::Increasing;
}

void PayLinePrefab::SetLineRenderProp(int i, float alphaFactor) {
    if (i < 0 || static_cast<size_t>(i) >= _lineRenderers.size()) return;
    quill::ui::LineRenderer* segment = _lineRenderers[static_cast<size_t>(i)].Get();
    if (segment == nullptr) return;
    segment->tint = {_lineColor.r, _lineColor.g, _lineColor.b, alphaFactor};
    segment->startWidth = kLineWidth;
    segment->endWidth = kLineWidth;
}

void PayLinePrefab::SetAlpha(float alphaFactor) {
    for (size_t i = 0; i < _lineRenderers.size(); ++i) SetLineRenderProp(static_cast<int>(i), alphaFactor);
}

bool PayLinePrefab::FadeEnded(float dt) {
    _tmpColorSwitchingTime += dt;
    return _tmpColorSwitchingTime > _colorSwitchingTime;
}

void PayLinePrefab::NextFade(ColorSwapingState state) {
    _tmpColorSwitchingTime = 0;
    _colorSwapingState = state;
}

void PayLinePrefab::Update() {
    const float dt = world().clock().deltaTime;
    switch (_colorSwapingState) {
        case ColorSwapingState::Increasing:
            if (FadeEnded(dt)) {
                NextFade(ColorSwapingState::Decresing);
            } else {
                SetAlpha(_tmpColorSwitchingTime / _colorSwitchingTime);
            }
            return;
        case ColorSwapingState::Decresing:
            if (!FadeEnded(dt)) {
                SetAlpha(1 - _tmpColorSwitchingTime / _colorSwitchingTime);
            } else if (_isGoingToStop) {
                gameObject()->SetActive(false);
            } else {
                NextFade(ColorSwapingState::Increasing);
            }
            return;
        case ColorSwapingState::None:
            return;
    }
}
