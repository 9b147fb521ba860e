#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "slot_room/popups/data_ui_popup_tournament_reward.h"
#include "slot_room/popups/data_ui_popup_win_effect.h"
#include "tests/app/popups/popup_factory_fixture.h"

namespace Quillamor::App::Testing {
namespace {

struct NothingCase {
    Quillamor::Mgrs::PopUpUIType type;
    bool withRecordOfAnotherType;
};

class OpensNothing : public PopupFactoryTest, public ::testing::WithParamInterface<NothingCase> {};

// Types that open nothing, and the rows whose caller's record is missing or of another type:
// nothing is created or listed, the close callback never runs, and nothing is logged.
TEST_P(OpensNothing, CreatesNothingCallsNoCallbackAndLogsNothing) {
    const NothingCase& c = GetParam();
    std::shared_ptr<Quillamor::Data::DataNode> record;
    if (c.withRecordOfAnotherType) record = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupWinEffect>();

    Open(c.type, Closing("request"), record);
    Step(10);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_FALSE(popups->HasPopup());
    EXPECT_TRUE(world->FindObjectsOfType<Quillamor::UIs::UIPopupBase>().empty());
    EXPECT_TRUE(closed.empty());
    EXPECT_EQ(log.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpensNothing,
    ::testing::Values(NothingCase{Quillamor::Mgrs::PopUpUIType::None, false},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::FaceBookPromotion, false},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::facebookInvitePromotion, false},
                      NothingCase{static_cast<Quillamor::Mgrs::PopUpUIType>(34), false},
                      NothingCase{static_cast<Quillamor::Mgrs::PopUpUIType>(99), false},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::Alert, false}, NothingCase{Quillamor::Mgrs::PopUpUIType::Alert, true},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::Promotion, false},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::Promotion, true},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, false},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::WeeklyJackpotResult, true},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::TournamentReward, false},
                      NothingCase{Quillamor::Mgrs::PopUpUIType::TournamentReward, true}));

// A popup whose template is missing cannot open, but its close callback (the request's, or the
// caller's own for a row that keeps it) runs at once, so the flow waiting for it goes on.
TEST_F(PopupFactoryTest, PopupWithoutTemplateTellsItsCallerAtOnce) {
    popups->_popupUIPrefabContainer._popupUIWinEffectPrefab = nullptr;
    Open(PopUpUIType::WinEffect, Closing("request"));
    EXPECT_EQ(closed, std::vector<std::string>{"request"});

    popups->_popupUIPrefabContainer._popupTournamentReward = nullptr;
    auto reward = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupTournamentReward>();
    reward->_confirmDelegate = Closing("reward's own");
    Open(PopUpUIType::TournamentReward, Closing("request"), reward);
    EXPECT_EQ(closed, (std::vector<std::string>{"request", "reward's own"}));

    Step(10);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_TRUE(world->FindObjectsOfType<Quillamor::UIs::UIPopupBase>().empty());
    EXPECT_NE(log.Text().find("UIPopupWinEffect"), std::string::npos);
}

}  // namespace
}  // namespace Quillamor::App::Testing
