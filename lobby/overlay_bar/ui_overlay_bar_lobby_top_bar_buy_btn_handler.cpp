#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_buy_btn_handler.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "server/state/game_mgr.h"

namespace {

using Quillamor::Mgrs::GameMgr;
using Quillamor::Mgrs::GameMgr_SpecialPromotionHandler;

// The special-sale store of a scene that has the game store; null otherwise, quietly: the button
// then keeps its look.
GameMgr_SpecialPromotionHandler* SaleStore() {
    GameMgr* game = GameMgr::instance();
    return game != nullptr ? game->_specialPromotionHandler.Get() : nullptr;
}

}  // namespace

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::OnEnable() { AddObservers(); }

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::Start() { AddObservers(); }

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::OnDisable() {
    if (GameMgr_SpecialPromotionHandler* store = SaleStore()) {
        store->RemoveUpdateSPStatusCB(StatusObserver());
        store->RemoveCountDownCB(CountDownObserver());
    }
    _isAddedCB = false;
}

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::AddObservers() {
    GameMgr_SpecialPromotionHandler* store = SaleStore();
    if (store == nullptr || _isAddedCB) return;
    store->AddUpdateSPStatusCB(StatusObserver());
    store->AddCountDownCB(CountDownObserver());
    _isAddedCB = true;
    if (store->_isInitized) UpdateBuyBtnStatus(store->_spStatus);
}

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::UpdateBuyBtnStatus(SpecialPromotionStatus status) {
    const bool onSale = status == SpecialPromotionStatus::SpecialSale;
    if (_specailBuyBtnObj) _specailBuyBtnObj->SetActive(onSale);
    if (_noramlBuyBtnObj) _noramlBuyBtnObj->SetActive(!onSale);
    // A reply that finds no sale running ends it without a last countdown call.
    if (!onSale && _countDownText) _countDownText->gameObject()->SetActive(false);
}

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::UpdateCountDownText(std::string text, bool isInProgress) {
    if (!_countDownText) return;
    _countDownText->gameObject()->SetActive(isInProgress);
    _countDownText->text = std::move(text);
}

GameMgr_SpecialPromotionHandler::StatusObserver UIOverlayBar_LobbyTopBar_BuyBtnHandler::StatusObserver() {
    return GameMgr_SpecialPromotionHandler::StatusObserver::Method(this, &UIOverlayBar_LobbyTopBar_BuyBtnHandler::UpdateBuyBtnStatus);
}

GameMgr_SpecialPromotionHandler::TextObserver UIOverlayBar_LobbyTopBar_BuyBtnHandler::CountDownObserver() {
    return GameMgr_SpecialPromotionHandler::TextObserver::Method(this, &UIOverlayBar_LobbyTopBar_BuyBtnHandler::UpdateCountDownText);
}

void UIOverlayBar_LobbyTopBar_BuyBtnHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_noramlBuyBtnObj", _noramlBuyBtnObj);
    v("_specailBuyBtnObj", _specailBuyBtnObj);
    v("_countDownText", _countDownText);
    v("_isAddedCB", _isAddedCB);
}
