#include "slot_room/popups/ui_popup_top5_players.h"

namespace Quillamor::UIs {

void UIPopupTop5Players::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupTop5Players> data) {
    Base::OnEnter(std::move(data));
    using RankInfo = Quillamor::Data::UIPopups::DataUIPopupTop5Players::RankInfo;
    const auto& record = Data();
    const auto& rows = record ? record->_top5PlayerRanking : nullptr;
    const size_t rowCount = rows ? rows->size() : 0;
    for (size_t i = 0; i < _top5PlayerInfoBoxes.size(); ++i) {
        if (!_top5PlayerInfoBoxes[i]) continue;
        const bool shown = i < rowCount;
        // A row shares the ranking reply that holds it.
        auto row = shown ? std::shared_ptr<RankInfo>(rows, &(*rows)[i]) : std::make_shared<RankInfo>();
        _top5PlayerInfoBoxes[i]->Init(std::move(row), shown);
    }
    if (_selfInfoBox) _selfInfoBox->Init(record && record->_selfRanking ? record->_selfRanking : std::make_shared<RankInfo>(), true);
    if (_rankingPeriod && record) _rankingPeriod->text = record->_weekRankDate;
}

}  // namespace Quillamor::UIs
