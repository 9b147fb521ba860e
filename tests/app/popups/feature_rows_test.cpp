#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/analytics/game_analytics.h"
#include "core/settings/common.h"
#include "core/settings/player_prefs_mgr.h"
#include "features/daily_rewards/ui_popup_level_up.h"
#include "features/offers/ui_popup_promotion.h"
#include "features/profile/ui_popup_profile.h"
#include "features/store/ui_popup_store.h"
#include "features/store/ui_popup_store_vip_tab_vip_benefit.h"
#include "features/wheel/ui_popup_wheel.h"
#include "platform/sdk/delivery_queue.h"
#include "platform/sdk/local_analytics.h"
#include "platform/storage/preferences.h"
#include "server/state/promotion_mgr.h"
#include "tests/app/popups/popup_factory_fixture.h"

namespace Quillamor::App::Testing {
namespace {

using namespace Quillamor::Data::UIPopups;
using Strings = std::vector<std::string>;

// What a tap on close runs: the request's close callback at once, nothing (the profile takes
// none), the callback once the daily login's claim has ended (here refused: no server), or, for
// the level-up popup without gifts to show, the callback right after opening.
enum class Closes { Request, Nothing, AfterClaim, OnOpening };

struct FeatureRowCase {
    Quillamor::Mgrs::PopUpUIType type;
    const char* popupClass;
    Closes closes;
    const char* closeButton = "Window/Close";  // the popup's close button, under it
};

// Every row runs as a test of its own, with a new world and an empty `closed` list from the
// fixture's SetUp.
class FeatureRows : public PopupFactoryTest, public ::testing::WithParamInterface<FeatureRowCase> {};

// Every feature popup opens under the system holder; a tap on its close button runs the request's
// close callback (see `Closes`). The Facebook bind warning's cancel is its only close button.
TEST_P(FeatureRows, OpensItsClassUnderTheSystemHolderAndATapOnCloseRunsItsCloseCallback) {
    const FeatureRowCase& row = GetParam();
    Open(row.type, Closing("request"));
    if (row.closes == Closes::OnOpening) {
        Step(2);
        EXPECT_EQ(closed, Strings{"request"}) << log.Text();
        EXPECT_EQ(popups->GetCurPopupCount(), 0);
        return;
    }
    ASSERT_NE(Shown(), nullptr) << log.Text();
    EXPECT_EQ(Shown()->TypeName(), row.popupClass);
    EXPECT_TRUE(ShownUnder(popups->_popupUISystemHolder));

    EXPECT_TRUE(TapClose(row.closeButton));
    for (int frame = 0; row.closes == Closes::AfterClaim && closed.empty() && frame < 1200; ++frame) Step();
    EXPECT_EQ(closed, row.closes == Closes::Nothing ? Strings{} : Strings{"request"}) << log.Text();
    Step(2);
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRow, FeatureRows,
    ::testing::Values(FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Profile_TabSetting, "UIPopupProfile", Closes::Nothing},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Profile_TabProfile, "UIPopupProfile", Closes::Nothing},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Profile_TabNewsNEvent, "UIPopupProfile", Closes::Nothing},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::PiggyBank, "UIPopupPiggyBank", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::DailyWheel, "UIPopupWheel", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Store, "UIPopupStore", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Store_VIPTab, "UIPopupStore", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Props, "UIPopupProps", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::DailyLoginClaim, "UIPopupDailyLoginClaim", Closes::AfterClaim},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Mission, "UIPopupMission", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::StoreDeal, "UIPopupStoreDeal", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::FriendList, "UIPopupFriend", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::FriendDetail, "UIPopupFriendDetail", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Ranking, "UIPopupRanking", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::MailBox, "UIPopupMailBox", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::Store_VIPTab_VIPBenefit, "UIPopupStore_VIPTab_VIPBenefit",
                                     Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::RankingBenefit, "UIPopupRankingBenefit", Closes::Request},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::FBBindFailWarning, "UIPopupFBBindFailWarning",
                                     Closes::Request, "Window/Cancel"},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::LevelUp, "UIPopupLevelUp", Closes::OnOpening},
                      FeatureRowCase{Quillamor::Mgrs::PopUpUIType::RevivalPackage, "UIPopupRevivalPackage", Closes::Request}),
    [](const ::testing::TestParamInfo<FeatureRowCase>& info) {
        return std::to_string(static_cast<int>(info.param.type)) + "_" + info.param.popupClass;
    });

using FeatureRow = PopupFactoryTest;

TEST_F(FeatureRow, StoreVipTabEntersTheStoreOnItsVipTabAndPlaysTheShopSoundOnce) {
    auto player = std::make_shared<PlayerData>();
    playerMgr->_playerInfoHandler->_playerInfo = player;

    Open(Quillamor::Mgrs::PopUpUIType::Store_VIPTab, {});
    auto* store = ShownAs<Quillamor::UIs::UIPopupStore>();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Data()->_selectedTab, Quillamor::UIs::UIPopupStore::StoreTab::Vip);
    EXPECT_EQ(store->Data()->_playerInfo, player);
    EXPECT_EQ(EffectsPlaying(), Strings{"enter_shop"});
}

// The switch never written is written as on (and saved); one written off stays off.
TEST_F(FeatureRow, ProfileSettingsShowTheNotificationSwitchWritingAMissingOneAsOn) {
    constexpr auto key = Common::PLAYER_PREFS_INT_LOCAL_NOTIFICATION_ON_OFF;
    auto saved = [&] { return quill::storage::Preferences(quill::storage::Preferences::DefaultFile()).GetInt(key, -1); };
    ASSERT_EQ(saved(), -1);

    Open(Quillamor::Mgrs::PopUpUIType::Profile_TabSetting, {});
    auto* profile = ShownAs<Quillamor::UIs::UIPopupProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Data()->_selectedTab, Common::UIPopupSwitch_Tab::PageThree);
    EXPECT_TRUE(profile->Data()->_isNotificationOn);
    EXPECT_TRUE(profile->Data()->_isBGMOn);
    EXPECT_TRUE(profile->Data()->_isSFXOn);
    EXPECT_EQ(saved(), 1);
    EXPECT_TRUE(TapClose());

    Quillamor::Mgrs::PlayerPrefsMgr::instance()->SavePlayerPrefs(key, int32_t{0});
    Open(Quillamor::Mgrs::PopUpUIType::Profile_TabProfile, {});
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupProfile>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupProfile>()->Data()->_selectedTab, Common::UIPopupSwitch_Tab::PageOne);
    EXPECT_FALSE(ShownAs<Quillamor::UIs::UIPopupProfile>()->Data()->_isNotificationOn);
    EXPECT_EQ(saved(), 0);
}

TEST_F(FeatureRow, LevelUpTellsTheEngineAnalyticsBeforeShowingTheSpinsGifts) {
    quill::sdk::DeliveryQueue deliveries(world->clock());
    quill::sdk::LocalAnalytics analytics(deliveries);
    GameAnalytics::Of(*world).UseEngine(&analytics);
    auto player = std::make_shared<PlayerData>();
    player->playerId = "P-1001";
    player->currentLevelNumber = "level nine";
    playerMgr->_playerInfoHandler->_playerInfo = player;
    auto* levels = world->CreateObject("PlayerLevelUp")->AddComponent<Quillamor::Mgrs::PlayerMgr_PlayerLevelUpHandler>();
    playerMgr->_playerLevelUpHandler = levels;
    auto result = StoreSpinResult("0", "");
    result->levelUpGifts.resize(2);

    Open(Quillamor::Mgrs::PopUpUIType::LevelUp, {});
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupLevelUp>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupLevelUp>()->Data()->_lvUpGifts.get(), &result->levelUpGifts);
    const auto* event = analytics.LastEvent("levelUp");
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->source, quill::sdk::RecordedAnalyticsEvent::Source::Engine);
    EXPECT_THAT(event->Parameter("level_name"), ::testing::Pointee(quill::sdk::AnalyticsValue(std::string("LevelUp"))));
    EXPECT_THAT(event->Parameter("userID"), ::testing::Pointee(quill::sdk::AnalyticsValue(std::string("P-1001"))));
    EXPECT_THAT(event->Parameter("current level"), ::testing::Pointee(quill::sdk::AnalyticsValue(int64_t{0})));
    EXPECT_THAT(event->Parameter("coins"), ::testing::Pointee(quill::sdk::AnalyticsValue(std::string("0"))));
    GameAnalytics::Of(*world).UseEngine(nullptr);
}

TEST_F(FeatureRow, TheDailyWheelTakesTheCallersRecordWithTheRequestsCloseCallback) {
    auto record = std::make_shared<DataUIPopupWheel>();
    record->mode = Quillamor::UIs::UIPopupWheel::Mode::Paid;
    record->_confirmDelegate = Closing("record");

    Open(Quillamor::Mgrs::PopUpUIType::DailyWheel, Closing("request"), record);
    ASSERT_NE(ShownAs<Quillamor::UIs::UIPopupWheel>(), nullptr);
    EXPECT_EQ(ShownAs<Quillamor::UIs::UIPopupWheel>()->Data(), record);
    EXPECT_EQ(record->mode, Quillamor::UIs::UIPopupWheel::Mode::Paid);
    EXPECT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"request"});
}

// A promotion's answer is noted as "finished <auto-run>" or "ignored <auto-run>".
class PromotionRow : public PopupFactoryTest {
protected:
    // Builds an auto-run promotion whose finish callback writes to `closed`, the same list the
    // close callbacks use. One comparison therefore shows which of the two ran. The picture and
    // the redirect code are the inputs that decide what opens.
    std::shared_ptr<DataUIPopupPromotion> Promotion(const std::string& picture, const std::string& redirectPageCode) {
        auto record = std::make_shared<DataUIPopupPromotion>();
        record->info = std::make_shared<DataUIPopupPromotion::PromotionInfo>();
        record->info->urlFiles.popUpBgImg = picture;
        record->info->redirectPageCode = redirectPageCode;
        record->isAutoRun = true;
        // With autoRun true the entry is "finished auto", with false it is "finished banner". The
        // lambda holds the fixture's pointer, so the record must not be used after the test.
        record->OnPromotionFinished = [this](std::shared_ptr<DataUIPopupPromotion::PromotionInfo>, bool autoRun) {
            closed.push_back(std::string("finished ") + (autoRun ? "auto" : "banner"));
        };
        return record;
    }
};

TEST_F(PromotionRow, WithoutAPictureItLeadsToTheStoreWhoseCloseReportsThePromotionFinished) {
    Open(Quillamor::Mgrs::PopUpUIType::Promotion, Closing("request"), Promotion("", "8"));
    Step(2);
    auto* store = ShownAs<Quillamor::UIs::UIPopupStore>();
    ASSERT_NE(store, nullptr) << log.Text();
    EXPECT_EQ(popups->GetCurPopupCount(), 1);

    EXPECT_TRUE(TapClose());
    EXPECT_EQ(closed, Strings{"finished auto"});
}

// A promotion that shows nothing reports itself finished at once, so the auto-run that opened it
// goes on; the request's close callback runs only for a popup that opened.
TEST_F(PromotionRow, OpensItselfOnlyWithAPictureAndATargetThatIsNoPromotion) {
    struct Case {
        const char* picture;
        const char* redirectPageCode;
        const char* opens;  // the popup class, or "" for nothing
    };
    for (const Case& c : {Case{"promo/bg.png", "", "UIPopupPromotion"}, Case{"promo/bg.png", "8", "UIPopupPromotion"},
                          Case{"promo/bg.png", "32", ""}, Case{"promo/bg.png", "web", ""}, Case{"", "", ""},
                          Case{"", "32", ""}}) {
        closed.clear();
        Open(Quillamor::Mgrs::PopUpUIType::Promotion, Closing("request"), Promotion(c.picture, c.redirectPageCode));
        Step(2);
        EXPECT_EQ(Shown() != nullptr ? std::string(Shown()->TypeName()) : "", c.opens)
            << c.picture << " " << c.redirectPageCode;
        if (Shown() != nullptr) {
            EXPECT_TRUE(TapClose());
        }
        EXPECT_EQ(closed, *c.opens != '\0' ? Strings{"request"} : Strings{"finished auto"}) << c.picture << " " << c.redirectPageCode;
        EXPECT_EQ(popups->GetCurPopupCount(), 0);
    }
}

// Without a picture the promotion leads to its target; a target that opens nothing (one that
// never opens, one that needs a record of its caller) would never close, so the promotion is
// reported finished once the target's turn has come.
TEST_F(PromotionRow, ATargetThatOpensNothingReportsThePromotionFinished) {
    for (const char* target : {"33", "37"}) {
        closed.clear();
        Open(Quillamor::Mgrs::PopUpUIType::Promotion, Closing("request"), Promotion("", target));
        Step(3);
        EXPECT_EQ(Shown(), nullptr) << target;
        EXPECT_EQ(closed, Strings{"finished auto"}) << target;
        EXPECT_EQ(popups->GetCurPopupCount(), 0);
    }
}

// The scene's promotion manager auto-runs through the real rows: promotions that open nothing are
// reported finished and leave the list, so the auto-run goes on to the one that shows.
TEST_F(PromotionRow, AutoRunGoesOnPastPromotionsThatOpenNothing) {
    auto* promotions = Quillamor::Mgrs::PromotionMgr::instance();
    ASSERT_NE(promotions, nullptr);
    auto reply = std::make_shared<Quillamor::API::PromotionInfoReply::ResponseData>();
    for (const auto& [id, picture, redirect] : {std::tuple{"A", "", ""}, {"B", "promo/b.png", "web"}, {"C", "promo/c.png", ""}}) {
        auto& promotion = reply->promotion.emplace_back();
        promotion.promotionId = id;
        promotion.havePopUp = "true";
        promotion.urlFiles.popUpBgImg = picture;
        promotion.redirectPageCode = redirect;
    }
    promotions->initPromotion(reply);
    promotions->autoRunNextPromotion(Closing("lobby"));
    Step(6);
    auto* shown = ShownAs<Quillamor::UIs::UIPopupPromotion>();
    ASSERT_NE(shown, nullptr) << log.Text();
    EXPECT_EQ(shown->Data()->info->promotionId, "C");
    EXPECT_TRUE(shown->Data()->isAutoRun);
    EXPECT_EQ(promotions->popupIdList, Strings{"C"});
    EXPECT_EQ(promotions->Find("A"), nullptr);
}

}  // namespace
}  // namespace Quillamor::App::Testing
