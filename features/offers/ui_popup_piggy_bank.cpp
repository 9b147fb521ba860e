#include "features/offers/ui_popup_piggy_bank.h"

#include "core/debug/game_log.h"
#include "features/offers/offer_amounts.h"
#include "features/store/purchase_listeners.h"
#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

using Quillamor::Mgrs::DebugMsgCategory;

using quill::data::Decimal;

void UIPopupPiggyBank::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupPiggyBank> data) {
    GenericUIPopup::OnEnter(std::move(data));
    if (!_data) return;
    SetCurPigState(AmountOrZero(_data->_playerPiggyBankAmt), AmountOrZero(_data->_maxPiggyBankAmt));
    const auto& offer = _data->_piggyBankInfo;
    ShowAmount(_chipAmountTxt, offer ? offer->chipAmount : "");
    ShowAmount(_vpAmountTxt, offer ? offer->vpAmount : "");
    SetUpBuyButton();
}

void UIPopupPiggyBank::SetUpBuyButton() {
    auto* catalogue = Quillamor::Mgrs::GameMgr::Find(&Quillamor::Mgrs::GameMgr::_gameProductHandler);
    if (!_iapBuyBtn) return;
    if (catalogue == nullptr || !catalogue->_gameProduct || catalogue->_gameProduct->piggyBank.empty()) {
        // No product to bind: the template's button would otherwise start a purchase of nothing.
        _iapBuyBtn->SetEnabled(false);
        return;
    }
    _iapBuyBtn->Init(catalogue->_gameProduct->piggyBank.front());
    const auto& offer = _data->_piggyBankInfo;
    _iapBuyBtn->SetEnabled(offer && AmountOrZero(offer->chipAmount) > Decimal());
    ListenToPurchases(*_iapBuyBtn.Get(), this);
}

void UIPopupPiggyBank::SetCurPigState(const Decimal& player, const Decimal& max) {
    if (player.IsZero()) {
        _curState = PigState::Broke;
        if (_pigImg) _pigImg->sprite = sprite_emptyPig;
    } else if (player > Decimal() && player >= max) {
        _curState = PigState::Full;
        if (_pigImg) _pigImg->sprite = sprite_fullPig;
    } else {
        _curState = PigState::Normal;
        if (_pigImg) _pigImg->sprite = sprite_normalPig;
    }
    for (const quill::engine::ObjectRef& effect : _fullStateEffectObjects)
        if (effect) effect->SetActive(_curState == PigState::Full);
}

void UIPopupPiggyBank::onPurchaseComplete(const quill::sdk::Product& product) {
    Quillamor::Mgrs::GameLog(DebugMsgCategory::IAP, "Piggy Bank IAP success, product: " + product.id);
    SetCurPigState(Decimal(), _data ? AmountOrZero(_data->_maxPiggyBankAmt) : Decimal());
    if (_chipAmountTxt) _chipAmountTxt->text = "0";
    if (_vpAmountTxt) _vpAmountTxt->text = "0";
    if (_iapBuyBtn) _iapBuyBtn->SetEnabled(false);
}

void UIPopupPiggyBank::onPurchaseFailed(const quill::sdk::Product*, quill::sdk::PurchaseFailureReason) {}

void UIPopupPiggyBank::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_chipAmountTxt", _chipAmountTxt);
    v("_vpAmountTxt", _vpAmountTxt);
    v("_iapBuyBtn", _iapBuyBtn);
    v("_pigImg", _pigImg);
    v("_fullStateEffectObjects", _fullStateEffectObjects);
    v("sprite_fullPig", sprite_fullPig);
    v("sprite_emptyPig", sprite_emptyPig);
    v("sprite_normalPig", sprite_normalPig);
}

}  // namespace Quillamor::UIs
