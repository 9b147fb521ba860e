#pragma once

#include "platform/engine/routine.h"
#include "slot_room/popups/data_ui_popup_tournament_reward.h"
#include "slot_room/popups/ui_popup_rank_reward.h"

namespace Quillamor::UIs {

// A room tournament's reward. The first close flies the coins won, then the same amount from the
// popup's own start point, and closes 4 s later.
class UIPopupTournamentReward : public UIPopupRankReward<Quillamor::Data::UIPopups::DataUIPopupTournamentReward> {
    QUILL_COMPONENT(UIPopupTournamentReward)
    using Base = UIPopupRankReward<Quillamor::Data::UIPopups::DataUIPopupTournamentReward>;

public:
    static constexpr float kFlightSeconds = 4.0f;

    quill::engine::ObjectRef creator;  // the flying coins' start point

    void redeemCoins() override;

    void Fields(quill::engine::FieldVisitor& v) override {
        Base::Fields(v);
        v("creator", creator);
    }

protected:
    std::string CoinText(const Quillamor::Data::UIPopups::DataUIPopupTournamentReward& record) const override {
        return record.EarnedAmount().ToStringN(0);
    }

private:
    quill::engine::Routine FlyThenClose();
};

}  // namespace Quillamor::UIs
