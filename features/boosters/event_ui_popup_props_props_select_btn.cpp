#include "features/boosters/event_ui_popup_props_props_select_btn.h"

#include "features/boosters/ui_popup_props.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Events {

namespace {

void SetSprite(const quill::engine::Ref<quill::ui::Image>& image, const std::shared_ptr<quill::ui::Sprite>& sprite) {
    if (image) image->sprite = sprite;
}

void Show(const quill::engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void EventUIPopupProps_PropsSelectBtn::Init(const Data& data) {
    _cashedData = data;
    _bufferIndex = data._propIndex;
    SetSprite(_titleImg, data._titleSprite);
    SetSprite(_factorImg, data._factorSprite);
    if (_factorImg) _factorImg->gameObject()->SetActive(data._factorSprite != nullptr);
    if (_propAmount) _propAmount->text = data._propAmount.ToString();
    const bool outOfStock = data._propAmount.IsZero();
    ShowDisplays(_isUsing, outOfStock);
    if (_slotBgImg) _slotBgImg->SetColor(outOfStock || _isUsing ? Quillamor::UIs::kPropsGrey : Quillamor::UIs::kPropsWhite);
    if (_useButton) _useButton->Init(data._propIndex, data._propAmount, data._propsType, _isUsing);
}

void EventUIPopupProps_PropsSelectBtn::ShowDisplays(bool isUsing, bool outOfStock) {
    Show(_isUsingDisplay, isUsing);
    Show(_outOfStockDisplay, !isUsing && outOfStock);
    Show(_hasStockDisplay, !isUsing && !outOfStock);
}

void EventUIPopupProps_PropsSelectBtn::SetSlotBgImg(const Sprite& sprite) {
    if (_slotBgImg && _slotBgImg->sprite != sprite) _slotBgImg->sprite = sprite;
}

void EventUIPopupProps_PropsSelectBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_propsPopupUI) _propsPopupUI->SelectPropsBuffer(_bufferIndex);
}

void EventUIPopupProps_PropsSelectBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_propsPopupUI", _propsPopupUI);
    v("_titleImg", _titleImg);
    v("_factorImg", _factorImg);
    v("_slotBgImg", _slotBgImg);
    v("_propAmount", _propAmount);
    v("_hasStockDisplay", _hasStockDisplay);
    v("_outOfStockDisplay", _outOfStockDisplay);
    v("_isUsingDisplay", _isUsingDisplay);
    v("_isUsingCountDownTxt", _isUsingCountDownTxt);
    v("_useButton", _useButton);
}

}  // namespace Quillamor::Events
