#pragma once

#include "features/inbox/data_ui_popup_mission_claim_btn.h"
#include "features/inbox/gift_redeem_button.h"
#include "platform/engine/delegate.h"

namespace Quillamor::Events {

// A mission row's claim button: redeems the mission's gift, fetches the player and the missions
// again, then tells its row (`onClaimed`). It stays off from the tap on: a claimed row that stays
// on screen cannot be claimed twice.
class EventUIPopupMissionClaimBtn : public GiftRedeemButton<Quillamor::Data::UIPopups::DataUIPopupMission_ClaimBtn> {
    QUILL_COMPONENT(EventUIPopupMissionClaimBtn)
public:
    using OnAfterClaimedDelegate = quill::engine::Delegate<>;

    OnAfterClaimedDelegate onClaimed;

    void OnClickButton() override;
    void UpdateMissionUI();

protected:
    void Refreshed() override { UpdateMissionUI(); }
};

}  // namespace Quillamor::Events
