#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_ranking.h"
#include "features/social/ui_popup_ranking_base_tab.h"
#include "features/social/ui_popup_ranking_tab.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {

// The weekly and the friends ranking, one tab each, with the time left in the ranking week.
class UIPopupRanking : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupRanking> {
    QUILL_COMPONENT(UIPopupRanking)
public:
    using RankingTab = UIPopupRankingTab;

    std::vector<quill::engine::Ref<UIPopupRanking_BaseTab>> _tabs;  // indexed by RankingTab

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupRanking> data) override;
    // Shows the tab's rows built again from the record's rankings and hides the other tabs; a tab
    // out of range hides them all.
    void ToggleTab(RankingTab tab);

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::UIs
