#include "features/store/ui_popup_store_deal_count_down_handler.h"

#include <cstdio>
#include <string>

#include "features/store/store_slot.h"
#include "server/state/game_mgr.h"

namespace Quillamor::UIs {

namespace {

Quillamor::Mgrs::GameMgr_SpecialPromotionHandler* SaleStore() {
    auto* game = Quillamor::Mgrs::GameMgr::instance();
    return game != nullptr ? game->_specialPromotionHandler.Get() : nullptr;
}

// A whole number with at least `digits` digits ("D1", "D2").
std::string Digits(int32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}


}  // namespace

void UIPopupStoreDeal_CountDownHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_dayTxt", _dayTxt);
    v("_hourTxt", _hourTxt);
    v("_minsTxt", _minsTxt);
    v("_secTxt", _secTxt);
}

void UIPopupStoreDeal_CountDownHandler::OnEnable() { AddCB(); }

void UIPopupStoreDeal_CountDownHandler::Start() { AddCB(); }

void UIPopupStoreDeal_CountDownHandler::OnDisable() {
    if (!_isAddedCB) return;
    _isAddedCB = false;
    if (auto* sale = SaleStore())
        sale->RemoveCountDownCBWithIntArray(quill::engine::Callback<std::vector<int32_t>, bool>::Method(
            this, &UIPopupStoreDeal_CountDownHandler::UpdateCountDown));
}

void UIPopupStoreDeal_CountDownHandler::AddCB() {
    if (_isAddedCB) return;
    auto* sale = SaleStore();
    if (sale == nullptr) return;
    _isAddedCB = true;
    sale->AddCountDownCBWithIntArray(
        quill::engine::Callback<std::vector<int32_t>, bool>::Method(this, &UIPopupStoreDeal_CountDownHandler::UpdateCountDown));
}

void UIPopupStoreDeal_CountDownHandler::UpdateCountDown(std::vector<int32_t> numbers, bool /*running*/) {
    // The sale's end comes without numbers.
    if (numbers.size() < 4) return;
    Quillamor::UIs::SetLabel(_dayTxt, Digits(numbers[0], 1));
    Quillamor::UIs::SetLabel(_hourTxt, Digits(numbers[1], 2));
    Quillamor::UIs::SetLabel(_minsTxt, Digits(numbers[2], 2));
    Quillamor::UIs::SetLabel(_secTxt, Digits(numbers[3], 2));
}

}  // namespace Quillamor::UIs
