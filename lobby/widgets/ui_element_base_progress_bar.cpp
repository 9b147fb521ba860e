#include "lobby/widgets/ui_element_base_progress_bar.h"

#include "lobby/widgets/decimal_text.h"
#include "platform/engine/game_object.h"

namespace {

using quill::data::Decimal;

Decimal Difference(const std::string& a, const std::string& b) {
    return Decimal::Subtract(DecimalOrZero(a), DecimalOrZero(b)).value_or(Decimal());
}

}  // namespace

Decimal UIElement_BaseProgressBar::Gained(const std::string& amount, const std::string& levelStart) { return Difference(amount, levelStart); }

Decimal UIElement_BaseProgressBar::Span(const std::string& levelStart, const std::string& levelEnd) { return Difference(levelEnd, levelStart); }

float UIElement_BaseProgressBar::FillOf(const std::string& amount, const std::string& levelStart, const std::string& levelEnd) {
    const Decimal span = Span(levelStart, levelEnd);
    if (span <= Decimal()) return -1;
    auto share = Decimal::Divide(Gained(amount, levelStart), span);
    return share ? static_cast<float>(share->ToDouble()) : -1;
}

bool UIElement_BaseProgressBar::ShowFill(quill::ui::Image* image, float fillAmount) {
    if (image == nullptr) return false;
    image->gameObject()->SetActive(fillAmount > 0);
    return fillAmount > 0;
}
