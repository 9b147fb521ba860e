#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/offers/ui_popup_promotion.h"
#include "lobby/overlay_bar/ui_overlay_bar.h"
#include "lobby/screen/ui_lobby_ad_banner_handler.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/rect_transform.h"
#include "server/state/promotion_mgr.h"
#include "tests/lobby/screen/lobby_fixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/stand_in_realtime.h"

namespace quill::testing {
namespace {

using Quillamor::Events::EventUILobbyADShortCutBtn;
using Quillamor::UIs::UILobbyAdBannerHandler;

constexpr const char* kLuckyBanner = "slot/files/promotion/lucky_banner.png";
constexpr int kFramesPerBanner = 300;  // 5 s at 60 frames a second
constexpr int kFramesOfShow = 30;      // the top slot's 0.5 s "OnShow"

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

// The ground colour of each seeded banner picture.
uint32_t BannerColour(const std::string& promotionId) {
    if (promotionId == "501") return 0xFFC85A1Eu;
    if (promotionId == "502") return 0xFFDC5A96u;
    return 0xFF1E8C50u;
}

// The lobby's carousel fed by the stand-in's promotions: 501 (with a popup), 502 (without one) and
// 503 (with a popup, not run by itself) have banner pictures; 504 has the banner flag but no
// picture, the others no banner flag.
class BannerCarousel : public LobbyTest {
protected:
    BannerCarousel() { liveRealtime = true; }

    void SetUp() override {
        LobbyTest::SetUp();
        ServeNoDailyGift();
    }

    static UILobbyAdBannerHandler& Banners() { return *Lobby()._adBannerHandler.Get(); }
    static EventUILobbyADShortCutBtn& Top() { return *Banners()._topADBanner.Get(); }
    static EventUILobbyADShortCutBtn& Bottom() { return *Banners()._bottomADBanner.Get(); }
    static std::string ShownBy(const EventUILobbyADShortCutBtn& slot) { return slot.info != nullptr ? slot.info->promotionId : ""; }
    static engine::Color Tint(const EventUILobbyADShortCutBtn& slot) { return slot.urlImage->currentImage()->color(); }
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& promotion : Banners().dataList) ids.push_back(promotion->promotionId);
        return ids;
    }
    // Until the carousel has moved to the promotion and the bottom slot has taken it as well.
    bool SettleOn(const std::string& promotionId) {
        return StepUntil([&] { return ShownBy(Top()) == promotionId && ShownBy(Bottom()) == promotionId && !Banners().canReset; }, 1200);
    }
    // The promotions of the manager with these ids, in its order.
    static UILobbyAdBannerHandler::Promotions PromotionsOf(const std::vector<std::string>& ids) {
        UILobbyAdBannerHandler::Promotions promotions;
        for (const std::string& id : ids) promotions.push_back(Quillamor::Mgrs::PromotionMgr::instance()->Find(id));
        return promotions;
    }
    bool TapSlot(EventUILobbyADShortCutBtn& slot) { return ui::Tap(*slot.GetComponent<ui::Button>()); }
    static std::string OpenPromotion() {
        auto* popup = dynamic_cast<Quillamor::UIs::UIPopupPromotion*>(Popups().CurrentPopup());
        return popup != nullptr && popup->info != nullptr ? popup->info->promotionId : "";
    }
};

// The banners keep only promotions with the flag (in any case) and a picture. They move 0, 1, 2,
// 0: the first move in the first frame after the lobby has them, then every 5 s; each time the
// top slot plays "OnShow" and the bottom slot takes the banner once that hands over to rest,
// both then tinted white.
TEST_F(BannerCarousel, ThreeBannersMoveFromTheFirstFrameAndTheBottomSlotFollowsOnTheTransition) {
    ASSERT_TRUE(EnterLobby()) << log.Text();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"501", "502", "503"}));
    if (Banners()._curADIndex == 0) Step();
    ASSERT_EQ(Banners()._curADIndex, 1) << "the first move comes in the first frame";
    EXPECT_EQ(Banners()._lastADIndex, 0);
    EXPECT_EQ(ShownBy(Top()), "502");
    EXPECT_EQ(ShownBy(Bottom()), "501") << "the bottom slot had banner 0 from the start";

    std::vector<int> order{1};
    std::vector<int> changedAt{0};
    std::vector<int> takenAfter;
    int frame = 0;
    int last = 1;
    while (order.size() < 4 && frame < 3 * kFramesPerBanner + kFramesOfShow) {
        Step();
        ++frame;
        if (Banners()._curADIndex != last) {
            last = Banners()._curADIndex;
            order.push_back(last);
            changedAt.push_back(frame);
        }
        if (Bottom().ADIndex() == last && static_cast<int>(takenAfter.size()) < static_cast<int>(order.size())) {
            takenAfter.push_back(frame - changedAt.back());
            EXPECT_TRUE(Banners()._topADBannerAnimator->GetAnimatorTransitionInfo(0).IsName(UILobbyAdBannerHandler::kShowToRest));
            EXPECT_EQ(Tint(Top()), kWhite);
            EXPECT_EQ(Tint(Bottom()), kWhite);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 0, 1}));
    ASSERT_EQ(changedAt.size(), 4u);
    for (size_t i = 1; i < changedAt.size(); ++i) EXPECT_NEAR(changedAt[i] - changedAt[i - 1], kFramesPerBanner, 2) << "move " << i;
    ASSERT_GE(takenAfter.size(), 3u);
    for (int after : takenAfter) EXPECT_NEAR(after, kFramesOfShow, 2);
}

// A list that no longer reaches the slots' banner keeps them showing it, gray as neither is the
// current one; a click opens the promotion the slot shows, and further clicks wait for its close.
TEST_F(BannerCarousel, AShorterListUnderAShownSlotGraysItAndItsClickOpensWhatItShowsOnce) {
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    ASSERT_TRUE(SettleOn("503")) << log.Text();
    Banners().Init(PromotionsOf({"501", "502"}));
    EXPECT_EQ(Banners()._curADIndex, 0) << "2 modulo the new count";
    EXPECT_EQ(Tint(Bottom()), kWhite) << "the tint waits half a second, then fades";
    StepSeconds(1.6f);
    EXPECT_EQ(Tint(Top()), kGray);
    EXPECT_EQ(Tint(Bottom()), kGray);
    EXPECT_EQ(ShownBy(Bottom()), "503");

    ASSERT_TRUE(TapSlot(Bottom()));
    EXPECT_FALSE(Banners().canClickBanner);
    EXPECT_EQ(Banners().openedIndex, 2);
    // Before the popup has come up and taken the screens' input.
    ASSERT_TRUE(TapSlot(Top()));
    ASSERT_TRUE(StepUntil([] { return !OpenPromotion().empty(); }, 600)) << Popups().GetCurPopupCount() << " " << (Popups().CurrentPopup() ? Popups().CurrentPopup()->TypeName() : "none") << log.Text();
    EXPECT_EQ(OpenPromotion(), "503");
    StepSeconds(0.5f);
    EXPECT_EQ(Popups().GetCurPopupCount(), 1) << "the second click opened nothing";
    Popups().closeAllPopup();
    ASSERT_TRUE(StepUntil([] { return Banners().canClickBanner; })) << "the close releases the banners";
}

// A banner whose promotion has no popup opens nothing and leaves the banners clickable at once; a
// new list of one stops the carousel where it stands.
TEST_F(BannerCarousel, ABannerWithoutAPopupReleasesAtOnceAndAListOfOneStopsTheCarousel) {
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    ASSERT_TRUE(SettleOn("502")) << log.Text();
    ASSERT_TRUE(TapSlot(Bottom()));
    EXPECT_TRUE(Banners().canClickBanner);
    StepSeconds(0.5f);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_EQ(Popups().CurrentPopup(), nullptr);

    Banners().Init(PromotionsOf({"501"}));
    EXPECT_EQ(Banners()._curADIndex, 0) << "1 modulo 1";
    StepSeconds(6);
    EXPECT_EQ(Banners()._curADIndex, 0);
    EXPECT_EQ(ShownBy(Top()), "502") << "the slots keep their pictures";
    EXPECT_EQ(ShownBy(Bottom()), "502");
}

// A banner picture the preload could not fetch is logged and loaded by its slot, from the address
// the preloader uses on the REST host; the slot's load and the manager's new download are one
// request. The preloaded ones are named by their address.
TEST_F(BannerCarousel, APictureNotPreloadedIsLoadedFromTheRestHostOnce) {
    const std::string path = std::string("/tomcat/") + kLuckyBanner;
    server.InjectFault({.kind = quill::test::FaultKind::Empty, .path = path, .times = 1});
    ASSERT_TRUE(EnterLobby());
    auto& cache = Quillamor::Mgrs::PromotionMgr::instance()->preloadedImageDict;
    EXPECT_FALSE(cache.contains(kLuckyBanner));
    ASSERT_TRUE(cache.contains("slot/files/promotion/welcome_banner.png"));
    EXPECT_EQ(cache.at("slot/files/promotion/welcome_banner.png")->name(), "slot/files/promotion/welcome_banner.png");

    ASSERT_TRUE(StepUntil([] { return ShownBy(Top()) == "503"; }, 1200));
    EXPECT_TRUE(log.Contains(std::string("Fail to get preload banner [503] image: ") + kLuckyBanner)) << log.Text();
    ASSERT_TRUE(StepUntil([] { return Top().urlImage->sprite() != nullptr; })) << log.Text();
    EXPECT_EQ(Top().urlImage->sprite()->name(), server.RestBase() + "/" + kLuckyBanner);
    EXPECT_EQ(Top().urlImage->sprite()->size(), (engine::Vec2{440, 165}));
    ASSERT_TRUE(StepUntil([&] { return cache.contains(kLuckyBanner); }));
    EXPECT_EQ(server.Requests(path).size(), 2u) << "the failed preload, then one load for both";
}

// The lobby as the player sees it with both slots showing banners and the stand-in's notices
// slid in at the right, below the top bar's buttons: the slots' pictures where their tree puts
// them, the current one white.
TEST_F(BannerCarousel, TheLobbyShowsItsBannersAndTheNoticeBoxesItIsSent) {
    ASSERT_TRUE(EnterLobby());
    ASSERT_TRUE(WaitForLobbyInput());
    ASSERT_TRUE(SettleOn("502")) << log.Text();
    quill::test::StandInRealtime realtime(server);
    ASSERT_TRUE(StepUntil([&] { return realtime.Clients() > 0; }));
    realtime.PushNotices();
    auto* bar = dynamic_cast<UIOverlayBar*>(Views()._uiContainer._overlayBarUI.Get());
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(StepUntil([&] { return bar->NoticeBar()->messagesList.size() == 2; })) << log.Text();
    StepSeconds(1.5f);

    render::FontLibrary fonts;
    render::Frame frame = render::RenderScreen(world, fonts);
    quill::test::SaveScreenshot(frame, "lobby_banners_and_notices");
    for (EventUILobbyADShortCutBtn* slot : {&Top(), &Bottom()}) {
        const ui::Rect rect = slot->urlImage->GetComponent<ui::RectTransform>()->screenRect();
        // Inside the picture's frame, away from its pattern: the colour of the banner it shows.
        const uint32_t seen = frame.PixelAt({rect.min.x + 20, rect.min.y + 40});
        EXPECT_TRUE(quill::test::Near(seen, BannerColour(ShownBy(*slot)), 4)) << ShownBy(*slot) << " " << quill::test::Hex(seen);
    }
    for (const auto& box : bar->NoticeBar()->messagesList) {
        const ui::Rect rect = box->screenRect();
        EXPECT_LE(rect.max().x, 1920.5f);
        EXPECT_GE(rect.min.x, 1920 - 520.5f) << "slid in by its width";
    }
}

}  // namespace
}  // namespace quill::testing
