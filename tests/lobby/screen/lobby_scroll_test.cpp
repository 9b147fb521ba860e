#include <gtest/gtest.h>

#include <string>

#include "core/popups/ui_popup_msg.h"
#include "lobby/screen/event_show_ui_popup_msg_button.h"
#include "platform/device/pointer_input.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/lobby/screen/lobby_fixture.h"
#include "tests/support/screenshot.h"

namespace quill::testing {
namespace {

using Quillamor::UIs::UILobbyScrollView;
using Quillamor::UIs::UILobbyScrollViewBorder;

class LobbyScroll : public LobbyTest {
protected:
    device::PointerInput pointer;

    // The casino list with `count` unlocked casinos "c1", "c2", ... in place of the seed's.
    void ServeCasinos(int count) {
        std::string casinos;
        for (int i = 1; i <= count; ++i) {
            if (i > 1) casinos += ",";
            casinos += R"({"minChipAmount":"0","casinoVer":"1","casinoName":"Casino )" + std::to_string(i) +
                       R"(","minLevelNumber":"1","rooms":[],"casinoId":"c)" + std::to_string(i) +
                       R"(","casinoType":"NORMAL","casinoMaxBetPayLine":"50"})";
        }
        server.InjectFault({.kind = quill::test::FaultKind::Body, .path = "/tomcat/slot/api/casino/all/", .times = 0,
                            .body = R"({"success":"true","casinos":[)" + casinos + "]}"});
    }
    bool EnterSettledLobby() {
        ServeNoDailyGift();
        if (!EnterLobby() || !WaitForLobbyInput()) return false;
        StepSeconds(0.5f);
        return true;
    }
    // A finger drawn sideways across the lobby, a frame per step.
    void Drag(ui::Vec2 from, float distance) {
        pointer.Down(world, from);
        Step();
        for (int step = 1; step <= 4; ++step) {
            pointer.Move(world, {from.x + distance * step / 4, from.y});
            Step();
        }
        pointer.Up(world, {from.x + distance, from.y});
        Step();
    }
    static UILobbyScrollView& Scroll() { return *Lobby()._scrollView.Get(); }
    static float Position() { return Scroll()._scrollRect->horizontalNormalizedPosition(); }
    // Whether the arrow is on and, once its fade is over, seen.
    static std::string Arrow(const UILobbyScrollViewBorder* border) {
        if (!border->gameObject()->activeInHierarchy()) return "hidden";
        const float alpha = border->GetComponent<ui::CanvasGroup>()->alpha();
        return std::string(border->isOn() ? "on" : "off") + (alpha > 0.99f ? " seen" : alpha < 0.01f ? " unseen" : " fading");
    }
    static ui::Vec2 CentreOf(const engine::Component* part) {
        return part->gameObject()->GetComponent<ui::RectTransform>()->screenRect().center();
    }
};

// Ten casinos make a row wider than the screen: it starts at its left end with only the right
// arrow, follows a finger without opening the tile the drag began on, shows both arrows in
// between, and at the right end keeps only the left one.
TEST_F(LobbyScroll, ARowWiderThanTheScreenDragsBetweenItsEndsWithArrowsTowardsWhatIsHidden) {
    ServeCasinos(10);
    ASSERT_TRUE(EnterSettledLobby()) << log.Text();
    ASSERT_EQ(Lobby()._normalGameSlotMachineGenerator->Tiles().size(), 10u);
    UILobbyScrollViewBorder* left = Scroll()._leftBorder.Get();
    UILobbyScrollViewBorder* right = Scroll()._rightBorder.Get();
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Arrow(left), "hidden");
    EXPECT_EQ(Arrow(right), "on seen");

    Drag(CentreOf(TileOf("c2")), -400);
    StepSeconds(0.5f);
    EXPECT_GT(Position(), 0);
    EXPECT_LT(Position(), 1);
    EXPECT_EQ(Popups().GetCurPopupCount(), 0) << "a drag is no tap";
    EXPECT_EQ(Arrow(left), "on seen");
    EXPECT_EQ(Arrow(right), "on seen");
    {
        render::FontLibrary fonts;
        quill::test::SaveScreenshot(render::RenderScreen(world, fonts), "lobby_rows_scrolled");
    }

    Drag({960, 300}, -5000);
    StepSeconds(0.5f);
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(Arrow(left), "on seen");
    EXPECT_EQ(Arrow(right), "off unseen");

    Drag({960, 300}, 5000);
    Step();
    EXPECT_EQ(Position(), 0);
    EXPECT_EQ(Arrow(left), "off fading");
    StepSeconds(0.5f);
    EXPECT_EQ(Arrow(left), "off unseen");
    EXPECT_EQ(Arrow(right), "on seen");
}

// The seed's two casinos fit: no arrow shows, a drag moves nothing, and a tap still reaches a tile.
TEST_F(LobbyScroll, RowsThatFitShowNoArrowAndStayPut) {
    ASSERT_TRUE(EnterSettledLobby()) << log.Text();
    Tile* silver = TileOf("2");
    ASSERT_NE(silver, nullptr);
    const ui::Vec2 before = CentreOf(silver);
    Drag(before, -400);
    EXPECT_EQ(CentreOf(silver), before);
    EXPECT_EQ(Arrow(Scroll()._leftBorder.Get()), "hidden");
    EXPECT_EQ(Arrow(Scroll()._rightBorder.Get()), "hidden");
    pointer.Down(world, before);
    pointer.Up(world, before);
    EXPECT_TRUE(silver->IsStartedClickBtnCoroutine());
}

// The message button opens the test message popup (which the popup list does not keep).
TEST_F(LobbyScroll, TheMessageButtonOpensTheMessagePopup) {
    ASSERT_TRUE(EnterSettledLobby());
    engine::GameObject* button = world.CreateObject("MessageButton", Lobby().gameObject());
    button->AddComponent<ui::RectTransform>()->sizeDelta = {120, 120};
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    button->AddComponent<Quillamor::Events::EventShowUIPopupMsgButton>();
    Step();
    ASSERT_TRUE(ui::Tap(*button->GetComponent<ui::Button>()));
    Step();
    auto* popup = world.FindObjectOfType<Quillamor::UIs::UIPopupMsg>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Data()->_popupMsg, "This is a popupMsg");
}

}  // namespace
}  // namespace quill::testing
