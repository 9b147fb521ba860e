#include "features/store/ui_popup_store_deal.h"

#include "features/store/my_iap_button.h"
#include "platform/data/decimal.h"
#include "platform/data/try_parse.h"
#include "features/store/store_slot.h"
#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

namespace {

quill::data::Decimal Amount(const std::string& text) {
    quill::data::Decimal amount;
    if (!quill::data::TryParse(text, amount)) amount = quill::data::Decimal();
    return amount;
}


}  // namespace

void UIPopupStoreDeal::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_apiBuyBtn", _apiBuyBtn);
    v("_curCoinAmtTxt", _curCoinAmtTxt);
    v("_originalCoinAmtTxt", _originalCoinAmtTxt);
    v("_VIPPointAmtTxt", _VIPPointAmtTxt);
    v("_buyPriceTxt", _buyPriceTxt);
}

void UIPopupStoreDeal::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupStoreDeal> data) {
    GenericUIPopup::OnEnter(std::move(data));
    static const Quillamor::API::SpecialPromotionReply::SpecialInfo kNoSale;
    const auto& sale = Data() != nullptr && Data()->_specialPromotionlInfo != nullptr ? Data()->_specialPromotionlInfo->special : kNoSale;
    BindProduct(sale.id);
    ShowAmounts(sale.chipsAmount, sale.vpAmount);
}

void UIPopupStoreDeal::BindProduct(const std::string& productId) {
    const auto* store = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_gameProductHandler);
    if (!_apiBuyBtn || store == nullptr || store->_gameProduct == nullptr) return;
    for (const auto& product : store->_gameProduct->special) {
        if (product.id != productId) continue;
        _apiBuyBtn->Init(product);
        return;
    }
}

void UIPopupStoreDeal::ShowAmounts(const std::string& chipsAmount, const std::string& vpAmount) {
    const quill::data::Decimal coins = Amount(chipsAmount);
    Quillamor::UIs::SetLabel(_curCoinAmtTxt, coins.ToStringN(0));
    Quillamor::UIs::SetLabel(_originalCoinAmtTxt, quill::data::Decimal::Divide(coins, 2).value_or(quill::data::Decimal()).ToStringN(0));
    Quillamor::UIs::SetLabel(_VIPPointAmtTxt, "+  " + Amount(vpAmount).ToStringN(0) + " VIP POINTS");
}

}  // namespace Quillamor::UIs
