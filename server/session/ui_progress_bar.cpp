#include "server/session/ui_progress_bar.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/debug/game_log.h"
#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace {

// The value as the log shows it: the shortest digits of the float, "NaN" for not a number.
std::string ValueText(float value) {
    if (std::isnan(value)) return "NaN";
    char digits[32];
    auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

}  // namespace

void UI_ProgressBar::Fields(quill::engine::FieldVisitor& v) {
    v("img_amount", img_amount);
    v("img_tail", img_tail);
    v("withAnimation", withAnimation);
    v("fillDuration", fillDuration);
}

void UI_ProgressBar::reset() {
    KillTweens();
    if (quill::ui::Image* fill = img_amount.Get()) fill->SetFillAmount(0);
    SetTailX(0);
}

void UI_ProgressBar::setProgress(float progress) {
    if (!(progress >= 0.0f && progress <= 1.0f)) {
        Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI,
                                      "Error for wrong value: " + ValueText(progress) + " (0 to 1)");
        return;
    }
    quill::ui::Image* fill = img_amount.Get();
    const float tailX = FillWidth() * progress;
    KillTweens();
    if (!withAnimation) {
        if (fill != nullptr) fill->SetFillAmount(progress);
        return SetTailX(tailX);
    }
    if (fill != nullptr) _fillTween = quill::tween::FillAmount(fill, progress, fillDuration).SetEase(quill::tween::Ease::InOutCubic);
    if (quill::ui::Image* tail = img_tail.Get())
        _tailTween = quill::tween::LocalMoveX(tail->gameObject(), tailX, fillDuration).SetEase(quill::tween::Ease::InOutCubic);
}

float UI_ProgressBar::FillWidth() const {
    quill::ui::Image* fill = img_amount.Get();
    auto* rect = fill != nullptr ? fill->GetComponent<quill::ui::RectTransform>() : nullptr;
    return rect != nullptr ? rect->rect().width() : 0.0f;
}

void UI_ProgressBar::SetTailX(float x) {
    if (quill::ui::Image* tail = img_tail.Get()) tail->gameObject()->transform().localPosition.x = x;
}

void UI_ProgressBar::KillTweens() {
    _fillTween.Kill();
    _tailTween.Kill();
}
