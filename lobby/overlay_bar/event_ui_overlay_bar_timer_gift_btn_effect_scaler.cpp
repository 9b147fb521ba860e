#include "lobby/overlay_bar/event_ui_overlay_bar_timer_gift_btn_effect_scaler.h"

#include "platform/engine/game_object.h"
#include "platform/engine/vec3_slerp.h"

void EventUIOverlayBarTimerGiftBtn_EffectScaler::SetScaleWithProgress(float progress) {
    gameObject()->transform().localScale = quill::engine::Slerp(_initialScale, _maxScale, progress);
}

void EventUIOverlayBarTimerGiftBtn_EffectScaler::Fields(quill::engine::FieldVisitor& v) {
    v("_initialScale", _initialScale);
    v("_maxScale", _maxScale);
}
