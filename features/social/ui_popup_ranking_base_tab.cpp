#include "features/social/ui_popup_ranking_base_tab.h"

#include "features/social/ui_popup_ranking_rank_prefabs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupRanking_BaseTab::ShowRows(const std::shared_ptr<Reply>& rankings, std::vector<RankInfo> Reply::*ranked, RankInfo Reply::*own) {
    ClearRows();
    const size_t rankedRows = NUM_OF_RANKINFO_SHOW - 1;
    for (size_t i = 0; i < rankedRows; ++i) {
        const bool filled = rankings != nullptr && i < ((*rankings).*ranked).size();
        AddRow(filled ? std::shared_ptr<RankInfo>(rankings, &((*rankings).*ranked)[i]) : nullptr, false);
    }
    AddRow(rankings != nullptr ? std::shared_ptr<RankInfo>(rankings, &((*rankings).*own)) : std::make_shared<RankInfo>(), true);
}

void UIPopupRanking_BaseTab::ClearRows() {
    for (const quill::engine::ObjectRef& row : _rankInstancePools) {
        if (!row) continue;
        row->SetActive(false);  // out of the layout at once; the object goes at the frame's end
        world().Destroy(row.Get());
    }
    _rankInstancePools.clear();
}

void UIPopupRanking_BaseTab::AddRow(std::shared_ptr<RankInfo> entry, bool isOwn) {
    if (!_rankPrefab) return;
    quill::engine::GameObject* object = world().Instantiate(*_rankPrefab->gameObject(), _rankPrefabParent.Get());
    object->GetComponent<UIPopupRanking_WeeklyRankTab_RankPrefab>()->Init(std::move(entry), isOwn, false);
    object->SetActive(true);
    _rankInstancePools.emplace_back(object);
}

void UIPopupRanking_BaseTab::Fields(quill::engine::FieldVisitor& v) {
    v("_rankPrefab", _rankPrefab);
    v("_rankPrefabParent", _rankPrefabParent);
}

}  // namespace Quillamor::UIs
