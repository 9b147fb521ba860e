#include "server/session/ui_login_loading.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::UIs {

using quill::tween::Ease;

void UILoginLoading::Fields(quill::engine::FieldVisitor& v) {
    v("progressBar", progressBar);
    v("fx_obj", fx_obj);
    v("buttomBG", buttomBG);
    v("text", text);
}

std::string UILoginLoading::PercentText(float progress) {
    const double percent = std::round(static_cast<double>(progress) * 100.0);
    return std::to_string(static_cast<long long>(percent)) + " %";
}

void UILoginLoading::reset() {
    if (UI_ProgressBar* bar = progressBar.Get()) bar->reset();
    SetBarImagesAlpha(0);
    ShowEffect(false);
    if (quill::ui::Text* label = text.Get()) {
        label->text = PercentText(0);
        label->SetAlpha(0);
    }
    if (quill::ui::Image* background = buttomBG.Get())
        background->gameObject()->transform().localPosition = {0, HiddenBackgroundY(), 0};
}

void UILoginLoading::entry() {
    reset();
    FadeBarImages(1, 0.3f);
    ShowEffect(true);
    if (quill::ui::Image* background = buttomBG.Get()) quill::tween::LocalMoveY(background->gameObject(), 0, 5).SetDelay(2);
    if (quill::ui::Text* label = text.Get()) quill::tween::Fade(label, 1, 0.3f);
}

void UILoginLoading::setProgress(float progress) {
    if (UI_ProgressBar* bar = progressBar.Get()) bar->setProgress(progress);
    if (quill::ui::Text* label = text.Get()) label->text = PercentText(progress);
}

void UILoginLoading::exit() {
    FadeBarImages(0, 0.5f);
    ShowEffect(false);
    if (quill::ui::Image* background = buttomBG.Get()) quill::tween::LocalMoveY(background->gameObject(), HiddenBackgroundY(), 0.5f);
    if (quill::ui::Text* label = text.Get()) quill::tween::Fade(label, 0, 0.5f);
}

void UILoginLoading::FadeBarImages(float alpha, float duration) {
    UI_ProgressBar* bar = progressBar.Get();
    if (bar == nullptr) return;
    for (quill::ui::Image* image : bar->gameObject()->GetComponentsInChildren<quill::ui::Image>(true))
        quill::tween::Fade(image, alpha, duration).SetEase(Ease::OutCirc);
}

void UILoginLoading::SetBarImagesAlpha(float alpha) {
    UI_ProgressBar* bar = progressBar.Get();
    if (bar == nullptr) return;
    for (quill::ui::Image* image : bar->gameObject()->GetComponentsInChildren<quill::ui::Image>(true)) image->SetAlpha(alpha);
}

void UILoginLoading::ShowEffect(bool shown) {
    if (quill::engine::GameObject* effect = fx_obj.Get()) effect->SetActive(shown);
}

float UILoginLoading::HiddenBackgroundY() {
    quill::ui::Image* background = buttomBG.Get();
    auto* rect = background != nullptr ? background->GetComponent<quill::ui::RectTransform>() : nullptr;
    return -10.0f - (rect != nullptr ? rect->rect().height() : 0.0f);
}

}  // namespace Quillamor::UIs
