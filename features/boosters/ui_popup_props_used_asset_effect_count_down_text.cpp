#include "features/boosters/ui_popup_props_used_asset_effect_count_down_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/engine/game_object.h"

namespace Quillamor::UIs {

void UIPopupProps_UsedAssetEffectCountDownText::onUpdateCountDownTxt(double remainingMs) {
    Show(remainingMs > 0 ? Format(remainingMs) : std::string());
}

void UIPopupProps_UsedAssetEffectCountDownText::onEndCountDownTxt() { Show({}); }

std::string UIPopupProps_UsedAssetEffectCountDownText::Format(double remainingMs) {
    const auto seconds = static_cast<int64_t>(std::floor(remainingMs / 1000));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld : %02lld : %02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void UIPopupProps_UsedAssetEffectCountDownText::Show(const std::string& text) {
    if (_countDownTxt) _countDownTxt->text = text;
    if (_countDownBgImage) _countDownBgImage->gameObject()->SetActive(!text.empty());
}

void UIPopupProps_UsedAssetEffectCountDownText::Fields(quill::engine::FieldVisitor& v) {
    v("_countDownTxt", _countDownTxt);
    v("_countDownBgImage", _countDownBgImage);
}

}  // namespace Quillamor::UIs
