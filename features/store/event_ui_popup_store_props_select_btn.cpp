#include "features/store/event_ui_popup_store_props_select_btn.h"

#include "features/store/ui_popup_store_props_tab.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Events {

void EventUIPopupStore_PropsSelectBtn::Fields(quill::engine::FieldVisitor& v) {
    StoreSlotButton::Fields(v);
    v("_storePropsPopupUI", _storePropsPopupUI);
    v("_titleImg", _titleImg);
    v("_factorImg", _factorImg);
    v("_buyButton", _buyButton);
    v("_buyBtn", _buyBtn);
}

void EventUIPopupStore_PropsSelectBtn::Init(const Data& data, const Quillamor::API::GameProductReply::IAPInfo& product) {
    _cashedData = data;
    if (_titleImg) _titleImg->sprite = data._titleSprite;
    if (_factorImg) {
        _factorImg->sprite = data._factorSprite;
        _factorImg->gameObject()->SetActive(data._factorSprite != nullptr);
    }
    InitSlot(data._propIndex, data._isHotSelling, data._isAdminChoice, product);
}

void EventUIPopupStore_PropsSelectBtn::SetBackground(const std::shared_ptr<quill::ui::Sprite>& sprite) {
    if (_slotBgImg) _slotBgImg->sprite = sprite;
}

void EventUIPopupStore_PropsSelectBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_storePropsPopupUI) _storePropsPopupUI->SelectPropsBuffer(_bufferIndex, _cashedData._propsType);
}

}  // namespace Quillamor::Events
