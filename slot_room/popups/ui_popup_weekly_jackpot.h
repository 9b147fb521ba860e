#pragma once

#include "platform/engine/handles.h"
#include "server/requests/social/api_put_redeem.h"
#include "slot_room/popups/data_ui_popup_weekly_jacpot.h"
#include "slot_room/popups/ui_popup_rank_reward.h"

namespace Quillamor::UIs {

// The player's weekly mega-jackpot result. The first close redeems the prize's gift once, without
// retries, and closes when the server has answered: a prize paid fetches the player record, so
// the balance shows it; a refusal is told to the player in the error alert with the server's
// message once the popup has closed. Closes asked for while the redeem runs do nothing; a record
// without a gift id closes at once.
class UIPopupWeeklyJackpot : public UIPopupRankReward<Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot> {
    QUILL_COMPONENT(UIPopupWeeklyJackpot)
    using Base = UIPopupRankReward<Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot>;

public:
    static constexpr const char* kRedeemFailedTitle = "Error";
    static constexpr const char* kRedeemFailedContent = "The weekly jackpot could not be claimed. Please try again later.";

    void OnExit() override;
    void redeemCoins() override;

protected:
    std::string CoinText(const Quillamor::Data::UIPopups::DataUIPopupWeeklyJacpot& record) const override {
        return record.EarnedAmount();
    }

private:
    void OnRedeemed();
    void OnRedeemFailed();

    quill::engine::Ref<Quillamor::API::APIPutRedeem> _redeemCall;
    bool _isRedeeming = false;
};

}  // namespace Quillamor::UIs
