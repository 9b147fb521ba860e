#include "lobby/effects/image_attract_effect.h"

#include "platform/engine/game_object.h"
#include "platform/tween/ui_shortcuts.h"

void ImageAttractEffect::Fields(quill::engine::FieldVisitor& v) {
    v("effectImage", effectImage);
    v("duration", duration);
}

void ImageAttractEffect::triggerEffect(bool isOn) {
    quill::ui::Image* image = effectImage.Get();
    if (image == nullptr) return;
    image->gameObject()->SetActive(isOn);
    if (!isOn) return;
    _pulse.Kill();
    image->SetAlpha(0);
    _pulse = quill::tween::Fade(image, 1, duration).SetEase(quill::tween::Ease::OutCirc).SetLoops(-1, quill::tween::LoopType::Yoyo);
}
