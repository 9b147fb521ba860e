#include "slot_room/popups/ui_popup_pay_table_cells.h"

#include <array>
#include <string>

namespace Quillamor::UIs {

void UIPopupPayTable_BigRectPrefab::Init(const Quillamor::API::IconsDetailReply::IconDetail& detail) {
    if (_iconText) _iconText->text = detail.description;
}

void UIPopupPayTable_SmallRectPrefab::Init(const Quillamor::API::IconsDetailReply::IconDetail& detail) {
    constexpr int kMostOfAKind = 5;
    for (size_t i = 0; i < _paylineFrequency.size(); ++i)
        if (_paylineFrequency[i]) _paylineFrequency[i]->text = std::to_string(kMostOfAKind - static_cast<int>(i)) + "-";
    const std::array<const std::string*, 4> pays = {&detail.oddsX5, &detail.oddsX4, &detail.oddsX3, &detail.oddsX2};
    for (size_t i = 0; i < pays.size() && i < _paylineRewardAmount.size(); ++i)
        if (_paylineRewardAmount[i]) _paylineRewardAmount[i]->text = *pays[i];
}

}  // namespace Quillamor::UIs
