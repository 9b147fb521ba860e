#include <algorithm>

#include "platform/engine/game_object.h"
#include "server/state/game_mgr_promotion_info_handler.h"
#include "tests/server/state/promotions/promotions_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using Strings = std::vector<std::string>;

// The player's answer to the popup last asked for, as the popup gives it.
void Ignore(DataUIPopupPromotion& shown) { shown.OnPromotionIgnored(shown.info, shown.isAutoRun); }
void Take(DataUIPopupPromotion& shown) { shown.OnPromotionFinished(shown.info, shown.isAutoRun); }

// A (popup, auto-run), B (popup that never opens by itself), C (banner only), D (auto-run,
// flags in another case).
std::shared_ptr<PromotionReply> FourPromotions() {
    PromotionInfo b = Promotion("B");
    b.ignoreAutorun = "true";
    PromotionInfo c = Promotion("C");
    c.havePopUp = "false";
    c.haveBanner = "true";
    PromotionInfo d = Promotion("D");
    d.havePopUp = "TRUE";
    d.ignoreAutorun = "False";
    return Reply({Promotion("A"), b, c, d});
}

TEST_F(PromotionsTest, AutoRunOpensTheCandidatesInReplyOrderAndOthersOnlyById) {
    mgr->initPromotion(FourPromotions());
    EXPECT_EQ(mgr->popupIdList, (Strings{"A", "D"}));

    mgr->autoRunNextPromotion({});
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"A auto"});

    for (const char* id : {"C", "unknown"}) EXPECT_FALSE(mgr->openPromotionPopupByID(id, {})) << id;
    EXPECT_TRUE(mgr->openPromotionPopupByID("B", {}));
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"B banner"});
    // Closing a promotion opened from a banner leaves no trace.
    Ignore(Last());
    Step(2);
    EXPECT_TRUE(mgr->timerDict.empty());
    EXPECT_EQ(TakeOpened(), Strings{});
}

TEST_F(PromotionsTest, ADismissedAutoRunWaitsItsGameTimeAndPausesAtTimeScaleZero) {
    PromotionInfo a = Promotion("A");
    a.reActiveTimeSec = "1";
    mgr->initPromotion(Reply({a, Promotion("D")}));
    mgr->autoRunNextPromotion({});
    Step(2);
    ASSERT_EQ(TakeOpened(), Strings{"A auto"});

    Ignore(Last());
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"D auto"});  // the next one opens at once
    ASSERT_TRUE(mgr->timerDict.contains("A"));
    PromotionTimer* timer = mgr->timerDict.at("A").Get();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->gameObject()->name(), "Promo A Timer");
    EXPECT_EQ(timer->gameObject()->parent(), mgr->gameObject());

    world.SetTimeScale(0);
    const float held = timer->remainTime;
    Step(120);
    EXPECT_FLOAT_EQ(timer->remainTime, held);
    EXPECT_TRUE(mgr->timerDict.contains("A"));
    mgr->autoRunNextPromotion({});
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"D auto"});  // A still waits

    world.SetTimeScale(1);
    Step(70);
    EXPECT_TRUE(timer->isTimeup);
    EXPECT_FALSE(mgr->timerDict.contains("A"));
    EXPECT_NE(timer->gameObject(), nullptr);  // a fired timer stays
    EXPECT_EQ(TakeOpened(), Strings{});       // the timer does not reopen it by itself
    mgr->autoRunNextPromotion({});
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"A auto"});
}

// A re-activation time that is no number counts as 0: the promotion is not reopened by the
// auto-run its closing starts, but is back at the next one.
TEST_F(PromotionsTest, AnUnreadableReactivationTimeLetsThePromotionComeBackAtOnce) {
    PromotionInfo a = Promotion("A");
    a.reActiveTimeSec = "soon";
    mgr->initPromotion(Reply({a}));
    mgr->autoRunNextPromotion({});
    Step(2);
    ASSERT_EQ(TakeOpened(), Strings{"A auto"});
    Ignore(Last());
    EXPECT_TRUE(mgr->timerDict.contains("A"));
    Step(3);
    EXPECT_EQ(TakeOpened(), Strings{});
    EXPECT_TRUE(mgr->timerDict.empty());
    mgr->autoRunNextPromotion({});
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"A auto"});
}

// Taking an offer: a promotion that always exists behaves as closed (it waits and stays);
// another leaves the list and the banners, and the next auto-run opens.
TEST_F(PromotionsTest, FinishedRemovesThePromotionUnlessItAlwaysExists) {
    struct Case {
        const char* alwaysExist;
        bool stays;
    };
    for (const Case& c : {Case{"true", true}, Case{"TRUE", true}, Case{"yes", true}, Case{"false", false}, Case{"False", false}}) {
        SCOPED_TRACE(c.alwaysExist);
        mgr->timerDict.clear();
        PromotionInfo a = Promotion("A");
        a.alwaysExist = c.alwaysExist;
        a.haveBanner = "true";
        PromotionInfo b = Promotion("B");
        b.haveBanner = "true";
        mgr->initPromotion(Reply({a, b}));
        banners->lists.clear();
        mgr->autoRunNextPromotion({});
        Step(2);
        ASSERT_EQ(TakeOpened(), Strings{"A auto"});

        Take(Last());
        Step(2);
        EXPECT_EQ(TakeOpened(), Strings{"B auto"});
        EXPECT_EQ(mgr->Find("A") != nullptr, c.stays);
        EXPECT_EQ(std::ranges::count(mgr->popupIdList, "A") == 1, c.stays);
        EXPECT_EQ(mgr->timerDict.contains("A"), c.stays);
        EXPECT_EQ(banners->lists, c.stays ? std::vector<Strings>{} : std::vector<Strings>{{"B"}});
    }
}

TEST_F(PromotionsTest, TakingAnOfferFromABannerOpensNoNextPromotion) {
    mgr->initPromotion(Reply({Promotion("A"), Promotion("B")}));
    ASSERT_TRUE(mgr->openPromotionPopupByID("A", {}));
    Step(2);
    ASSERT_EQ(TakeOpened(), Strings{"A banner"});
    Take(Last());
    Step(2);
    EXPECT_EQ(mgr->Find("A"), nullptr);
    EXPECT_EQ(TakeOpened(), Strings{});
}

// A new list replaces the promotions and candidates but leaves waiting timers; an id listed twice
// counts once, as first listed.
TEST_F(PromotionsTest, ANewListKeepsWaitingTimersAndTheFirstOfTwoEqualIds) {
    mgr->initPromotion(Reply({Promotion("A")}));
    mgr->autoRunNextPromotion({});
    Step(2);
    ASSERT_EQ(TakeOpened(), Strings{"A auto"});
    Ignore(Last());

    PromotionInfo twin = Promotion("B");
    twin.promotionName = "second B";
    mgr->initPromotion(Reply({Promotion("A"), Promotion("B"), twin}));
    EXPECT_EQ(mgr->OrginPromotionInfoDict().size(), 2u);
    EXPECT_EQ(mgr->Find("B")->promotionName, "Promo B");
    EXPECT_EQ(mgr->popupIdList, (Strings{"A", "B"}));
    mgr->autoRunNextPromotion({});
    Step(2);
    EXPECT_EQ(TakeOpened(), Strings{"B auto"});
}

// The list the promotion request brings reaches the manager through the game store.
TEST_F(PromotionsTest, TheGameStoreHandsEachListOver) {
    auto* store = world.CreateObject("GameMgr")->AddComponent<GameMgr_PromotionInfoHandler>();
    store->initPromotionInfo(FourPromotions());
    EXPECT_EQ(mgr->OrginPromotionInfoDict().size(), 4u);
    EXPECT_EQ(mgr->OrginPromotionInfoDict()[0].get(), &store->responseData()->promotion[0]);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
