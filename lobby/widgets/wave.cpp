#include "lobby/widgets/wave.h"

#include "platform/engine/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace {

constexpr float kFadeShare = 0.3f;
constexpr float kFadeOutAt = 0.7f;

// The reference height of the nearest canvas scaler above `object`; 0 without one.
float ScalerHeight(const quill::engine::GameObject& object) {
    for (const quill::engine::GameObject* up = object.parent(); up != nullptr; up = up->parent())
        if (const auto* scaler = up->GetComponent<quill::ui::CanvasScaler>()) return scaler->referenceResolution.y;
    return 0;
}

}  // namespace

void Wave::Awake() {
    waveImage = GetComponent<quill::ui::Image>();
    if (!waveImage) {
        gameObject()->SetActive(false);
        return;
    }
    auto* rect = GetComponent<quill::ui::RectTransform>();
    waveWidth = rect != nullptr ? static_cast<float>(static_cast<int>(rect->rect().width())) : 0;
    screenWidth = kScreenWidth;
    screenHeight = ScalerHeight(*gameObject());
    gameObject()->transform().localPosition.x = 0;
    waveImage->SetAlpha(0);
}

void Wave::Start() {
    if (!waveImage) return;
    const float cross = duration * timeScale;
    const float fade = cross * kFadeShare;
    _sweep = quill::tween::NewSequence(world());
    _sweep.AppendInterval(delay)
        .Append(quill::tween::Fade(waveImage.Get(), 1, fade).SetEase(quill::tween::Ease::InCirc))
        .Join(quill::tween::LocalMoveX(gameObject(), screenWidth - waveWidth, cross).SetEase(quill::tween::Ease::Linear).SetSnapping())
        .Insert(delay + cross * kFadeOutAt, quill::tween::Fade(waveImage.Get(), 0, fade).SetEase(quill::tween::Ease::OutCirc))
        .SetLoops(-1, quill::tween::LoopType::Restart)
        .SetTarget(quill::engine::ObjectRef(gameObject()));
}

void Wave::Fields(quill::engine::FieldVisitor& v) {
    v("timeScale", timeScale);
    v("duration", duration);
    v("waveImage", waveImage);
    v("screenWidth", screenWidth);
    v("screenHeight", screenHeight);
    v("waveWidth", waveWidth);
    v("offsetX", offsetX);
    v("delay", delay);
}
