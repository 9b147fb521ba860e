#include "features/social/ui_popup_ranking_benefit.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/data/decimal.h"
#include "server/state/parsed_or_zero.h"

namespace Quillamor::UIs {

namespace {

using quill::data::Decimal;
using Quillamor::Mgrs::ParsedOrZero;

void SetText(const quill::engine::Ref<quill::ui::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void UIPopupRankingBenefit::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupRankingBenefit> data) {
    GenericUIPopup::OnEnter(std::move(data));
    const auto& info = Data() ? Data()->_megaJackpotInfo : nullptr;
    SetText(_megaJackpotAmtText, ParsedOrZero<Decimal>(info ? info->megaJackpotAmt : std::string()).ToString());
    ShowShares(info ? info->megaJackpotDivide : std::vector<std::string>{});
}

void UIPopupRankingBenefit::ShowShares(const std::vector<std::string>& shares) {
    for (size_t i = 0; i < _rankingBenefitAmtTexts.size(); ++i)
        SetText(_rankingBenefitAmtTexts[i], i < shares.size() ? ParsedOrZero<Decimal>(shares[i]).ToStringN(0) : std::string());
    if (shares.size() > _rankingBenefitAmtTexts.size())
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::UI,
                                        "The ranking rewards list " + std::to_string(shares.size()) + " ranks; the popup shows the first " +
                                            std::to_string(_rankingBenefitAmtTexts.size()));
}

void UIPopupRankingBenefit::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_rankingBenefitAmtTexts", _rankingBenefitAmtTexts);
    v("_megaJackpotAmtText", _megaJackpotAmtText);
}

}  // namespace Quillamor::UIs
