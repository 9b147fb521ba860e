#include "features/store/event_ui_popup_store_vip_item_select_btn.h"

#include <algorithm>
#include <cctype>

#include "features/store/store_slot.h"
#include "features/store/ui_popup_store_vip_tab.h"

namespace Quillamor::Events {

void EventUIPopupStore_VIPItemSelectBtn::Fields(quill::engine::FieldVisitor& v) {
    StoreSlotButton::Fields(v);
    v("_vipTabPopupUI", _vipTabPopupUI);
    v("_vipPtAmtTxt", _vipPtAmtTxt);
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
    Quillamor::UIs::SetLabel(_vipPtAmtTxt, data._vipAmount);
    InitSlot(data._vipIndex, data._isHotSelling, data._isAdminChoice, product);
}

}  // namespace Quillamor::Events
