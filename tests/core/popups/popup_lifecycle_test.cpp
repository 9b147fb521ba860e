#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/popups/instantiate_popup.h"
#include "core/popups/ui_popup_msg.h"
#include "platform/anim/animation_clip.h"
#include "tests/core/popups/popup_scene.h"

using PopUpUIType = Quillamor::Mgrs::PopUpUIType;
using Strings = std::vector<std::string>;

namespace {

class PopupLifecycle : public ::testing::Test, public PopupScene {};

}  // namespace

TEST(PopupAutoClose, WithAndWithoutACloseCallback) {
    struct Case {
        const char* name;
        bool withCallback;
        Strings afterTheTime;
        int listedAfterTheTime;
    };
    const Case cases[] = {
        {"with a callback: told, stays open", true, {"closed Props (listed 1)"}, 1},
        {"without: closes itself", false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupScene scene;
        if (c.withCallback)
            scene.Request(PopUpUIType::Props, "Props");
        else
            scene.popups->CreateUIPopup(PopUpUIType::Props, {}, nullptr, 0, false, false);
        scene.Step();
        scene.Take();
        scene.RunFor(0.9f);
        EXPECT_EQ(scene.Take(), Strings{}) << "not before the time";
        scene.RunFor(0.2f);
        EXPECT_EQ(scene.Take(), c.afterTheTime);
        EXPECT_EQ(scene.popups->GetCurPopupCount(), c.listedAfterTheTime);
        if (c.listedAfterTheTime == 0) continue;
        // Closed later, it does not tell the caller a second time.
        ASSERT_TRUE(TapButton(scene.Opened(0), "Close"));
        EXPECT_EQ(scene.Take(), Strings{});
        EXPECT_EQ(scene.popups->GetCurPopupCount(), 0);
    }
}

TEST_F(PopupLifecycle, ClosingBeforeTheAutoCloseTimeStopsIt) {
    Request(PopUpUIType::Props, "Props");
    Step();
    ASSERT_TRUE(TapButton(Opened(0), "Close"));
    RunFor(2);
    EXPECT_EQ(Take(), (Strings{"open Props", "closed Props (listed 1)"}));
}

// Two closes in one frame: the exit runs once, and the screens stay off under a popup that
// remains.
TEST(PopupClose, ASecondCloseInTheSameFrameDoesNothingMore) {
    struct Case {
        const char* name;
        bool anotherStaysOpen;
        std::function<void(PopupScene&, TestPopup&)> closeTwice;
    };
    const Case cases[] = {
        {"both close buttons", true,
         [](PopupScene&, TestPopup& popup) {
             ASSERT_TRUE(TapButton(&popup, "Close"));
             ASSERT_TRUE(TapButton(&popup, "CloseToo"));
         }},
        {"close-all, then a close button", false,
         [](PopupScene& scene, TestPopup& popup) {
             scene.popups->closeAllPopup();
             ASSERT_TRUE(TapButton(&popup, "Close"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupScene scene;
        scene.Request(PopUpUIType::Store, "Store");
        if (c.anotherStaysOpen) scene.Request(PopUpUIType::Mission, "Mission", 0, false, true);
        scene.Step();
        scene.Take();
        TestPopup* store = scene.Opened(0);
        ASSERT_NE(store, nullptr);
        c.closeTwice(scene, *store);
        scene.Step();
        EXPECT_EQ(scene.log.Count("CleanUpBeforeExit TestPopup"), 1u);
        EXPECT_EQ(scene.Take(), Strings{"closed Store (listed " + std::string(c.anotherStaysOpen ? "2" : "1") + ")"});
        EXPECT_EQ(scene.popups->GetCurPopupCount(), c.anotherStaysOpen ? 1 : 0);
        EXPECT_EQ(scene.ScreensTakeInput(), !c.anotherStaysOpen);
    }
}

TEST_F(PopupLifecycle, APopupWithItsOwnMusicAndEntryClip) {
    RunFor(1.1f);  // the lobby music has faded in
    const auto lobbyMusic = bgm->currentClip();
    ASSERT_EQ(lobbyMusic, lobby);
    Request(PopUpUIType::PayTable, "PayTable");
    Step();
    TestPopup* popup = Opened(0);
    ASSERT_NE(popup, nullptr);
    auto* clips = popup->GetComponent<quill::anim::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying("OnEnter"));
    const auto* entry = clips->State("OnEnter");
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->speed, 1.5f);
    EXPECT_TRUE(entry->events.empty()) << "the entry clip's events are removed";
    auto shared = std::dynamic_pointer_cast<quill::anim::AnimationClip>(world->assets().Find("OnEnter"));
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->events.size(), 1u) << "the clip itself keeps them";
    RunFor(1.1f);
    EXPECT_EQ(bgm->currentClip(), popupTune);

    ASSERT_TRUE(TapButton(popup, "Close"));
    const quill::engine::GameObject* glow = popup->gameObject()->Find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glow->activeSelf()) << "clean-up objects are hidden first";
    RunFor(1.1f);
    EXPECT_EQ(bgm->currentClip(), lobbyMusic);
    EXPECT_TRUE(log.Contains("OnEnter TestPopup"));
    EXPECT_TRUE(log.Contains("OnExit TestPopup"));
}

TEST_F(PopupLifecycle, AConfirmButtonWithoutARecordOnlyReportsIt) {
    auto* loose = Quillamor::Mgrs::InstantiatePopup<TestPopup>(
        std::dynamic_pointer_cast<quill::engine::Template>(world->assets().Find("TestPopup")),
        popups->_popupUISystemHolder.Get());
    Step();
    ASSERT_TRUE(TapButton(loose, "Close"));
    EXPECT_TRUE(log.Contains("[Close] Data is null"));
    EXPECT_FALSE(log.Contains("OnExit"));
    EXPECT_FALSE(loose->gameObject()->destroying());
}

TEST_F(PopupLifecycle, TheTestMessagePopupEntersWithoutBeingListed) {
    // Works within the call, unlike a queued request: the checks below run without a Step().
    popups->CreateUIPopupMsg();
    auto* message = world->FindObjectOfType<Quillamor::UIs::UIPopupMsg>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject()->parent(), popups->_popupUISystemHolder.Get());
    EXPECT_EQ(message->Data()->_popupMsg, "This is a popupMsg");
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_TRUE(ScreensTakeInput());
}
