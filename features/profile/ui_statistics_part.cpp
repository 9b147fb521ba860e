#include "features/profile/ui_statistics_part.h"

#include <string>

#include "platform/data/decimal.h"
#include "server/records/user_profile_data.h"

namespace Quillamor::UIs {

namespace {

std::string CountText(const std::string& text) {
    return quill::data::Decimal::Parse(text).value_or(quill::data::Decimal()).ToStringN(0);
}

void SetText(const quill::engine::Ref<quill::ui::Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace

void UIStatisticsPart::Show(const Statistics& s) const {
    const std::string zero = quill::data::Decimal().ToStringN(0);
    SetText(_fdCountTxt, zero);
    SetText(_totalSpinTxt, CountText(s.totalSpin));
    SetText(_spinsWonTxt, CountText(s.spinsWon));
    SetText(_totalGainedTxt, CountText(s.totalGained));
    SetText(_biggestWinTxt, CountText(s.biggestWin));
    SetText(_totalBonusTxt, CountText(s.totalBonus));
    SetText(_topWeeklyRankTxt, zero);
    SetText(_topFriendsRankTxt, zero);
}

void UIStatisticsPart::Fields(quill::engine::FieldVisitor& v) {
    v("_fdCountTxt", _fdCountTxt);
    v("_totalSpinTxt", _totalSpinTxt);
    v("_spinsWonTxt", _spinsWonTxt);
    v("_totalGainedTxt", _totalGainedTxt);
    v("_biggestWinTxt", _biggestWinTxt);
    v("_totalBonusTxt", _totalBonusTxt);
    v("_topWeeklyRankTxt", _topWeeklyRankTxt);
    v("_topFriendsRankTxt", _topFriendsRankTxt);
}

}  // namespace Quillamor::UIs
