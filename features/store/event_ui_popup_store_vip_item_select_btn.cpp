#include "features/store/event_ui_popup_store_vip_item_select_btn.h"

#include <algorithm>
#include <cctype>

#include "features/store/my_iap_button.h"
#include "features/store/store_slot.h"
#include "features/store/ui_popup_store_vip_tab.h"

namespace Quillamor::Events {

void EventUIPopupStore_VIPItemSelectBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_vipTabPopupUI", _vipTabPopupUI);
    v("_bufferIndex", _bufferIndex);
    v("_slotBgImg", _slotBgImg);
    v("_vipPtAmtTxt", _vipPtAmtTxt);
    v("_bestValueImg", _bestValueImg);
    v("_hotSellImg", _hotSellImg);
    v("iapBtn", iapBtn);
}

std::string EventUIPopupStore_VIPItemSelectBtn::VipAmountOf(const std::string& productName) {
    std::string amount;
    for (unsigned char c : productName)
        if (c != ' ') amount.push_back(static_cast<char>(std::tolower(c)));
    constexpr std::string_view kUnit = "vippoint";
    for (size_t at = amount.find(kUnit); at != std::string::npos; at = amount.find(kUnit, at)) amount.erase(at, kUnit.size());
    return amount;
}

void EventUIPopupStore_VIPItemSelectBtn::Init(const Data& data, const Quillamor::API::GameProductReply::IAPInfo& product) {
    _cashedData = data;
    _bufferIndex = data._vipIndex;
    if (_slotBgImg) _slotBgImg->SetColor({1, 1, 1, 1});
    if (_vipPtAmtTxt) _vipPtAmtTxt->text = data._vipAmount;
    Quillamor::UIs::ShowBadge(_hotSellImg, data._isHotSelling);
    Quillamor::UIs::ShowBadge(_bestValueImg, data._isAdminChoice);
    if (iapBtn) iapBtn->Init(product);
}

}  // namespace Quillamor::Events
