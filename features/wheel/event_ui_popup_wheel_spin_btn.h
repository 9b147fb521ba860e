#pragma once

#include <memory>

#include "core/buttons/event_game_button_wth_data.h"
#include "features/store/my_iap_button.h"
#include "features/wheel/data_ui_popup_wheel_btn.h"
#include "features/wheel/ui_popup_wheel_mode.h"
#include "platform/engine/math_types.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "server/ties/counting_number_text.h"

namespace Quillamor::Events {

// The wheel's spin button. In `Free` a tap asks the wheel for a spin (the wheel counts the spin
// down once it starts); in `Paid` a tap is the purchase of its `MyIAPButton`, and while that
// purchase is on its way the button takes no tap but leaves the purchase button enabled, so the
// purchase manager still hands the accepted purchase to it. `Event` and `ProgressBarResult`
// wheels spin by themselves: the button takes no taps there.
class EventUIPopupWheelSpinBtn : public EventGameButtonWthData<Quillamor::Data::UIPopups::DataUIPopupWheelBtn> {
    QUILL_COMPONENT(EventUIPopupWheelSpinBtn)
public:
    using Mode = Quillamor::UIs::UIPopupWheelMode;
    using Sprite = std::shared_ptr<quill::ui::Sprite>;

    quill::engine::Ref<quill::ui::Image> _spinBtnImg;
    quill::engine::ObjectRef _spinBtn;  // the button's own object, hidden for the spin-progress wheel
    quill::engine::Ref<MyIAPButton> iapButton;
    Sprite startedSprite;
    Sprite spinSprite;
    quill::engine::Ref<Quillamor::Mgrs::CountingNumberText> countingText;  // free spins left
    quill::engine::Ref<quill::ui::Text> text;                               // the free-spin label
    quill::engine::Color canClickColor{1, 1, 1, 1};
    quill::engine::Color clickedColor{0.5f, 0.5f, 0.5f, 1};

    void Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupWheelBtn> data) override;
    void OnClickButton() override;
    void SetCanClick(bool value) override;
    void changeMode(Mode mode, Sprite spinSprite, Sprite startedSprite);

    // A free spin has started: one fewer on the counter.
    void CountDownOneSpin();
    // The purchase the last paid tap started has been answered (completed or refused).
    void PurchaseEnded();
    bool PurchaseOnItsWay() const { return _purchaseOnItsWay; }
    int CurAmt() const { return curAmt; }
    Mode CurMode() const { return mode; }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowClickable();
    void StartPurchase();

    int curAmt = 0;
    Mode mode = Mode::Free;
    bool _purchaseOnItsWay = false;
};

}  // namespace Quillamor::Events
