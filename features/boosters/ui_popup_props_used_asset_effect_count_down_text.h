#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// A running booster's time left, "hh : mm : ss", over a background shown only while it runs.
class UIPopupProps_UsedAssetEffectCountDownText : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupProps_UsedAssetEffectCountDownText)
public:
    quill::engine::Ref<quill::ui::Text> _countDownTxt;
    quill::engine::Ref<quill::ui::Image> _countDownBgImage;  // may be unset

    // Milliseconds left; nothing left empties the text and hides the background.
    void onUpdateCountDownTxt(double remainingMs);
    void onEndCountDownTxt();

    // Whole hours (as many digits as they take, at least two), minutes and seconds.
    static std::string Format(double remainingMs);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void Show(const std::string& text);
};

}  // namespace Quillamor::UIs
