#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/social/data_ui_popup_ranking_benefit.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

namespace Quillamor::UIs {

// What each weekly rank wins of the mega jackpot: the pot and one amount per rewarded rank.
class UIPopupRankingBenefit : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupRankingBenefit> {
    QUILL_COMPONENT(UIPopupRankingBenefit)
public:
    std::vector<quill::engine::Ref<quill::ui::Text>> _rankingBenefitAmtTexts;  // one per rewarded rank
    quill::engine::Ref<quill::ui::Text> _megaJackpotAmtText;

    // The amounts are read as decimals, so pots beyond a double's exact digits show as they are;
    // a share the popup has no text for is left out with a warning.
    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupRankingBenefit> data) override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowShares(const std::vector<std::string>& shares);
};

}  // namespace Quillamor::UIs
