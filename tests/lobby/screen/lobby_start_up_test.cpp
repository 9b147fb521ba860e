#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/ui_popup_base.h"
#include "tests/lobby/screen/lobby_fixture.h"

namespace quill::testing {
namespace {

constexpr const char* kPromotionPath = "/tomcat/slot/api/lobby/promotion/";

// Promotion "1" opens only when asked by id; "2" is the scheduler's next one.
constexpr const char* kStartUpPromotions = R"({"success":"true","sysDate":"2027-01-01 00:00:00","playerType":"NORMAL",
  "refreshTimeMin":"30","promotion":[
  {"promotionId":"1","promotionName":"Start","promotionTypeCode":"POPUP","havePopUp":"true","haveBanner":"false",
   "ignoreAutorun":"true","alwaysExist":"true","urlFiles":{"popUpBgImg":"slot/files/promotion/welcome_popup_bg.jpg"},"detail":{"startDate":"2026-01-01 00:00:00","endDate":"2099-12-31 23:59:59"}},
  {"promotionId":"2","promotionName":"Next","promotionTypeCode":"POPUP","havePopUp":"true","haveBanner":"false",
   "ignoreAutorun":"false","alwaysExist":"true","urlFiles":{"popUpBgImg":"slot/files/promotion/welcome_popup_bg.jpg"},"detail":{"startDate":"2026-01-01 00:00:00","endDate":"2099-12-31 23:59:59"}}]})";

class LobbyStartUp : public LobbyTest {
protected:
    static std::string CurrentPopupName() {
        Quillamor::UIs::UIPopupBase* popup = Popups().CurrentPopup();
        return popup != nullptr ? popup->gameObject()->name() : std::string();
    }
    // Steps until a popup shows, then taps its close button.
    bool CloseTheNextPopup(std::vector<std::string>& opened) {
        if (!StepUntil([] { return !CurrentPopupName().empty(); }, 600)) return false;
        for (int frame = 0; frame < 5; ++frame) Step();  // its buttons take clicks from their first frame
        opened.push_back(CurrentPopupName());
        engine::GameObject* close = Popups().CurrentPopup()->gameObject()->Find("Window/Close");
        if (close == nullptr || !ui::Tap(*close->GetComponent<ui::Button>())) return false;
        return StepUntil([] { return Popups().GetCurPopupCount() == 0; }, 600);
    }
};

// Nothing opens during the first 4 s; then promotion "1", on its close the daily-login reward,
// on that one's close the scheduler's next promotion.
TEST_F(LobbyStartUp, PromotionOneThenTheDailyLoginThenTheNextPromotion) {
    server.InjectFault({.kind = quill::test::FaultKind::Body, .path = kPromotionPath, .times = 0, .body = kStartUpPromotions});
    ASSERT_TRUE(EnterLobby()) << log.Text();
    StepSeconds(3.8f);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_FALSE(RaycasterOn(Ui()._uiLayer1.Get()));
    std::vector<std::string> opened;
    for (int popup = 0; popup < 3; ++popup) ASSERT_TRUE(CloseTheNextPopup(opened)) << popup << "\n" << log.Text();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_NE(opened[0].find("UIPopupPromotion"), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find("UIPopupDailyLoginClaim"), std::string::npos) << opened[1];
    EXPECT_NE(opened[2].find("UIPopupPromotion"), std::string::npos) << opened[2];
    StepSeconds(1);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_TRUE(RaycasterOn(Ui()._uiLayer1.Get()));
}

// Without promotion "1" and without a daily gift the check runs right after the 4 s and only
// switches the lobby's input on; the realtime channel is in lobby mode from the entry.
TEST_F(LobbyStartUp, WithoutPromotionOneOrADailyGiftTheCheckSwitchesInputOn) {
    ServeNoDailyGift();
    ASSERT_TRUE(EnterLobby()) << log.Text();
    StepSeconds(3.8f);
    EXPECT_FALSE(RaycasterOn(Ui()._uiLayer1.Get()));
    StepSeconds(0.4f);
    EXPECT_TRUE(RaycasterOn(Ui()._uiLayer1.Get()));
    EXPECT_TRUE(RaycasterOn(Ui()._uiLayer2.Get()));
    EXPECT_EQ(Popups().GetCurPopupCount(), 0);
    EXPECT_TRUE(log.Contains("GameInfo : basicGameSlotMachineGenerator"));
    EXPECT_TRUE(log.Contains("GameInfo : _normalGameSlotMachineGenerator"));
    EXPECT_TRUE(log.Contains("GameInfo : Swape SocketIO to Lobby")) << "the realtime channel in lobby mode";
}

}  // namespace
}  // namespace quill::testing
