/*
 * Sends the popup handler requests that must have no effect and checks every trace a popup could
 * leave: the handler's list, the objects in the world, the callbacks and the console. Each case is
 * a type, with or without a record of the wrong class.
 */
#include <gtest/gtest.h>

#include <memory>

#include "slot_room/popups/data_ui_popup_win_effect.h"
#include "tests/app/popups/popup_factory_fixture.h"

namespace Quillamor::App::Testing {
namespace {

struct NothingCase {
    Mgrs::PopUpUIType type;
    bool withRecordOfAnotherType;
};

class OpensNothing : public PopupFactoryTest, public ::testing::WithParamInterface<NothingCase> {};

// Types that open nothing, and the rows whose caller's record is missing or of another type:
// nothing is created or listed, the close callback never runs, and nothing is logged.
TEST_P(OpensNothing, CreatesNothingCallsNoCallbackAndLogsNothing) {
    const NothingCase& c = GetParam();
    std::shared_ptr<Data::DataNode> record;
    // A win-effect record serves as the wrong one, as no type paired with it below accepts that
    // class.
    if (c.withRecordOfAnotherType) record = std::make_shared<Data::UIPopups::DataUIPopupWinEffect>();

    Open(c.type, Closing("request"), record);
    // With the two frames in Open this makes twelve, so a popup that opened late would be noticed
    // too.
    Step(10);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_FALSE(popups->HasPopup());
    // Searches the world itself, which would also find a popup that was created but not listed.
    EXPECT_TRUE(world->FindObjectsOfType<UIs::UIPopupBase>().empty());
    EXPECT_TRUE(closed.empty());
    // SetUp clears the log last, so only this request could have written to it.
    EXPECT_EQ(log.Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpensNothing,
    ::testing::Values(NothingCase{Mgrs::PopUpUIType::None, false},
                      NothingCase{Mgrs::PopUpUIType::FaceBookPromotion, false},
                      NothingCase{Mgrs::PopUpUIType::facebookInvitePromotion, false},
                      NothingCase{static_cast<Mgrs::PopUpUIType>(34), false},
                      NothingCase{static_cast<Mgrs::PopUpUIType>(99), false},
                      NothingCase{Mgrs::PopUpUIType::Alert, false}, NothingCase{Mgrs::PopUpUIType::Alert, true},
                      NothingCase{Mgrs::PopUpUIType::Promotion, false},
                      NothingCase{Mgrs::PopUpUIType::Promotion, true},
                      NothingCase{Mgrs::PopUpUIType::WeeklyJackpotResult, false},
                      NothingCase{Mgrs::PopUpUIType::WeeklyJackpotResult, true},
                      NothingCase{Mgrs::PopUpUIType::TournamentReward, false},
                      NothingCase{Mgrs::PopUpUIType::TournamentReward, true}));

}  // namespace
}  // namespace Quillamor::App::Testing
