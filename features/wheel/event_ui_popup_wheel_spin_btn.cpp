#include "features/wheel/event_ui_popup_wheel_spin_btn.h"

#include <string>

#include "core/buttons/engine_button.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

void EventUIPopupWheelSpinBtn::Init(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupWheelBtn> data) {
    EventGameButtonWthData::Init(std::move(data));
    curAmt = 0;
    if (_data && _data->_rouletteInfo && !quill::data::TryParse(_data->_rouletteInfo->amount, curAmt)) curAmt = 0;
    // A purchase still on its way keeps its product: binding another now would lose its answer.
    if (iapButton && _data && _data->iAPInfo && !_purchaseOnItsWay) iapButton->Init(*_data->iAPInfo);
    if (countingText) countingText->SetText(std::to_string(curAmt));
    ShowClickable();
}

void EventUIPopupWheelSpinBtn::OnClickButton() {
    if (!CanClick() || !_data || !_data->clickedCallBack) return;
    EventGameButtonWthData::OnClickButton();
    if (mode == Mode::Free) return _data->clickedCallBack();
    if (mode == Mode::Paid) StartPurchase();
}

// The purchase button on this object hears the same tap after this one and starts the purchase;
// from now on the engine button takes no tap until the purchase is answered.
void EventUIPopupWheelSpinBtn::StartPurchase() {
    if (!iapButton || !iapButton->enabled()) return;
    _purchaseOnItsWay = true;
    ShowClickable();
}

void EventUIPopupWheelSpinBtn::PurchaseEnded() {
    if (!_purchaseOnItsWay) return;
    _purchaseOnItsWay = false;
    ShowClickable();
}

void EventUIPopupWheelSpinBtn::CountDownOneSpin() {
    --curAmt;
    if (countingText) countingText->SetCountingText(std::to_string(curAmt), false, "");
}

void EventUIPopupWheelSpinBtn::SetCanClick(bool value) {
    EventGameButtonWthData::SetCanClick(value);
    ShowClickable();
}

void EventUIPopupWheelSpinBtn::ShowClickable() {
    if (_spinBtnImg) _spinBtnImg->sprite = canClick ? spinSprite : startedSprite;
    if (text) text->SetColor(canClick ? canClickColor : clickedColor);
    if (iapButton) iapButton->SetEnabled(mode == Mode::Paid && (canClick || _purchaseOnItsWay));
    if (quill::ui::Button* button = EngineButtonOf(*this)) button->interactable = canClick && !_purchaseOnItsWay;
}

void EventUIPopupWheelSpinBtn::changeMode(Mode newMode, Sprite spin, Sprite started) {
    spinSprite = std::move(spin);
    startedSprite = std::move(started);
    mode = newMode;
    const bool byItself = mode == Mode::Event || mode == Mode::ProgressBarResult;
    SetCanClick(canClick && !byItself);
    if (_spinBtn) _spinBtn->SetActive(mode != Mode::ProgressBarResult);
    if (text) text->gameObject()->SetActive(mode == Mode::Free);
    // The price belongs to the paid wheel only, where it takes the free-spin label's place.
    if (iapButton && iapButton->priceText) iapButton->priceText->gameObject()->SetActive(mode == Mode::Paid);
}

void EventUIPopupWheelSpinBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButtonWthData::Fields(v);
    v("_spinBtnImg", _spinBtnImg);
    v("_spinBtn", _spinBtn);
    v("iapButton", iapButton);
    v("startedSprite", startedSprite);
    v("spinSprite", spinSprite);
    v("countingText", countingText);
    v("text", text);
    v("canClickColor", canClickColor);
    v("clickedColor", clickedColor);
}

}  // namespace Quillamor::Events
