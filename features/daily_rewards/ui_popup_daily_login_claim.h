#pragma once

#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/daily_rewards/data_ui_popup_daily_login_claim.h"
#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/ui/linear_layout_group.h"

namespace Quillamor::Events {
class EventGameButton;
}

namespace Quillamor::UIs {


// The login calendar: the days claimed, the day to claim now and the days ahead, built one tile
// at a time. Every close request claims the day: the gift is redeemed, the player and the inbox
// fetched, and two seconds later the day is marked claimed in the daily-gift store and the popup
// closes. One claim per popup: a close asked for while the claim runs is ignored. A claim that
// ends without success closes the popup with a warning and leaves the day unmarked, so the lobby
// offers it again.
class UIPopupDailyLoginClaim : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupDailyLoginClaim> {
    QUILL_COMPONENT(UIPopupDailyLoginClaim)
public:
    quill::engine::Ref<UIPopupDailyLoginClaim_DailyRewardImg> dailyButtonPrefab;  // the day tile template
    quill::engine::Ref<quill::ui::HorizontalLayoutGroup> row1;
    quill::engine::Ref<quill::ui::HorizontalLayoutGroup> row2;

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupDailyLoginClaim> data) override;
    void OnExit() override;
    void buttonClicked(Quillamor::Events::EventGameButton* sender);

    int ClaimDayIndex() const { return _claimDayIndex; }
    bool Claiming() const { return _claiming; }
    const std::vector<quill::engine::Ref<UIPopupDailyLoginClaim_DailyRewardImg>>& Tiles() const { return _dailyRewardBgImgs; }

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // The lobby's own music comes back, whatever played before the popup.
    void playOrginBMG() override;

private:
    quill::engine::Routine createRewardButton(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupDailyLoginClaim> data);
    void AddTile(const Quillamor::API::PlayerDailyGiftReply::DailyGiftInfo& day, quill::engine::GameObject* row);
    void QueueClaim();
    void OnClaimed();
    void OnClaimFailed();
    void CloseAfterClaim();

    std::vector<quill::engine::Ref<UIPopupDailyLoginClaim_DailyRewardImg>> _dailyRewardBgImgs;
    int _claimDayIndex = -1;
    bool _claiming = false;
};

}  // namespace Quillamor::UIs
