#include "features/store/event_ui_popup_store_props_select_btn.h"

#include "features/store/my_iap_button.h"
#include "features/store/store_slot.h"
#include "features/store/ui_popup_store_props_tab.h"

namespace Quillamor::Events {

void EventUIPopupStore_PropsSelectBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_storePropsPopupUI", _storePropsPopupUI);
    v("_bufferIndex", _bufferIndex);
    v("_titleImg", _titleImg);
    v("_factorImg", _factorImg);
    v("_slotBgImg", _slotBgImg);
    v("_bestValueImg", _bestValueImg);
    v("_hotSellImg", _hotSellImg);
    v("iapBtn", iapBtn);
    v("_buyButton", _buyButton);
    v("_buyBtn", _buyBtn);
}

void EventUIPopupStore_PropsSelectBtn::Init(const Data& data, const Quillamor::API::GameProductReply::IAPInfo& product) {
    _cashedData = data;
    _bufferIndex = data._propIndex;
    if (_titleImg) _titleImg->sprite = data._titleSprite;
    if (_factorImg) {
        _factorImg->sprite = data._factorSprite;
        _factorImg->gameObject()->SetActive(data._factorSprite != nullptr);
    }
    if (_slotBgImg) _slotBgImg->SetColor({1, 1, 1, 1});
    Quillamor::UIs::ShowBadge(_hotSellImg, data._isHotSelling);
    Quillamor::UIs::ShowBadge(_bestValueImg, data._isAdminChoice);
    if (iapBtn) iapBtn->Init(product);
}

void EventUIPopupStore_PropsSelectBtn::SetBackground(const std::shared_ptr<quill::ui::Sprite>& sprite) {
    if (_slotBgImg) _slotBgImg->sprite = sprite;
}

void EventUIPopupStore_PropsSelectBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (_storePropsPopupUI) _storePropsPopupUI->SelectPropsBuffer(_bufferIndex, _cashedData._propsType);
}

}  // namespace Quillamor::Events
