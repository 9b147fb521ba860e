#include "lobby/widgets/ui_element_counting_text.h"

#include "lobby/widgets/decimal_text.h"

#include <algorithm>
#include <cmath>

#include "core/settings/common.h"
#include "platform/data/try_parse.h"
#include "platform/engine/world.h"

namespace {

using quill::data::Decimal;

constexpr int64_t kFractionSteps = 1'000'000;

// The share of the way counted, as a decimal of six places.
Decimal AsDecimal(float fraction) {
    const auto steps = static_cast<int64_t>(std::llround(static_cast<double>(fraction) * kFractionSteps));
    return Decimal::Divide(Decimal(steps), Decimal(kFractionSteps)).value_or(Decimal());
}

// start + (end - start) x fraction; the end itself once the arithmetic would overflow.
Decimal Between(const Decimal& start, const Decimal& end, float fraction) {
    auto span = Decimal::Subtract(end, start);
    if (!span) return end;
    auto part = Decimal::Multiply(*span, AsDecimal(fraction));
    if (!part) return end;
    return Decimal::Add(start, *part).value_or(end);
}

// The decimal places of an "N<k>" format; 0 for any other.
int PlacesOf(const std::string& format) {
    if (format.size() < 2 || (format[0] != 'N' && format[0] != 'n')) return 0;
    int places = 0;
    return quill::data::TryParse(std::string_view(format).substr(1), places) ? std::clamp(places, 0, 28) : 0;
}

}  // namespace

void UIElement_CountingText::SetCountingText(const std::string& str, bool isMoneyRoundFormat, const std::string& customStringFormat) {
    if (str == _curText) return;
    _isMoneyRoundFormat = isMoneyRoundFormat;
    _customStringFormat = customStringFormat;
    UpdateCasheRecord(str);
    _tmpChangeTime = 0;
    const bool quietDecrease = _setting._isIgnoredAnimationDuringDecrease && _lastTextD > _curTextD;
    if (!quietDecrease && _animator) _animator->Play(ANIM_COUNTING);
    _isInitized = true;
}

void UIElement_CountingText::SetText(const std::string& str) {
    Show(str);
    UpdateCasheRecord(str);
}

void UIElement_CountingText::ForceReset() {
    Show("");
    _lastTextD = Decimal();
    _tmpTextD = Decimal();
    _curTextD = Decimal(-1);
    _curText.clear();
    _isInitized = false;
}

void UIElement_CountingText::UpdateCasheRecord(const std::string& str) {
    _curText = str;
    _curTextD = DecimalOrZero(str);
    _lastTextD = _tmpTextD;
}

void UIElement_CountingText::Update() {
    if (!_isInitized || _tmpChangeTime >= _setting._countingTime) {
        _isInitized = false;
        return;
    }
    _tmpChangeTime += world().clock().deltaTime;
    const float fraction = _setting._countingTime > 0 ? std::min(_tmpChangeTime / _setting._countingTime, 1.0f) : 1.0f;
    _tmpTextD = fraction >= 1 ? _curTextD : Between(_lastTextD, _curTextD, fraction);
    Show(Written(_tmpTextD));
    if (fraction >= 1) _isInitized = false;
}

std::string UIElement_CountingText::Written(const Decimal& value) const {
    std::string number = _isMoneyRoundFormat ? Common::NumberFormat(value) : value.ToStringN(PlacesOf(_setting._stringFormat));
    if (_customStringFormat.empty()) return number;
    std::string text = _customStringFormat;
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + number.size())) text.replace(at, 3, number);
    return text;
}

void UIElement_CountingText::Show(const std::string& text) {
    if (_countingTxt) _countingTxt->text = text;
}

void UIElement_CountingText::Fields(quill::engine::FieldVisitor& v) {
    v("_setting", _setting);
    v("_animator", _animator);
    v("_countingTxt", _countingTxt);
}
