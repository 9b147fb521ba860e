#include "slot_room/popups/ui_popup_win_effect_animating_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/world.h"

namespace Quillamor::UIs {

using quill::data::Decimal;

Decimal PartOf(const Decimal& amount, double fraction) {
    constexpr int64_t kMillion = 1000000;
    const auto millionths = static_cast<int64_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * kMillion));
    // Dividing first keeps amounts near the decimal's limit from overflowing.
    const std::optional<Decimal> perMillionth = Decimal::Divide(amount, kMillion);
    const std::optional<Decimal> part = perMillionth ? Decimal::Multiply(*perMillionth, millionths) : std::nullopt;
    return part ? *part : amount;
}

void UIPopupWinEffect_AnimatingText::Init(const Decimal& amount, float timeToAnimate) {
    _initTime = world().clock().time;
    _timeToAnimate = timeToAnimate;
    _amount = amount;
    _isInited = true;
}

void UIPopupWinEffect_AnimatingText::Update() {
    if (!_isInited) return;
    const double elapsed = world().clock().time - _initTime;
    if (elapsed <= _timeToAnimate && _timeToAnimate > 0) {
        Show(PartOf(_amount, elapsed / _timeToAnimate));
        return;
    }
    _isInited = false;
    Show(_amount);
}

void UIPopupWinEffect_AnimatingText::Show(const Decimal& value) {
    if (_payAmountTxt) _payAmountTxt->text = value.ToStringN(0);
}

}  // namespace Quillamor::UIs
