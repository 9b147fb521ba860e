#pragma once

#include "platform/data/decimal.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// An amount that counts up from 0 in its label over a set time, written with "N0" (the win-effect,
// free-spin-total and bonus-result popups). The last frame of the count shows the exact amount.
class UIPopupWinEffect_AnimatingText : public quill::engine::Component {
    QUILL_COMPONENT(UIPopupWinEffect_AnimatingText)
public:
    quill::engine::Ref<quill::ui::Text> _payAmountTxt;
    double _initTime = 0;  // seconds of frame time when the count started
    float _timeToAnimate = 0;
    quill::data::Decimal _amount;
    bool _isInited = false;

    // Starts the count to `amount` over `timeToAnimate` seconds.
    void Init(const quill::data::Decimal& amount, float timeToAnimate);

    void Fields(quill::engine::FieldVisitor& v) override { v("_payAmountTxt", _payAmountTxt); }

protected:
    void Update() override;

private:
    void Show(const quill::data::Decimal& value);
};

// `amount` × `fraction` (0 to 1), to a millionth of the amount; never beyond the amount.
quill::data::Decimal PartOf(const quill::data::Decimal& amount, double fraction);

}  // namespace Quillamor::UIs
