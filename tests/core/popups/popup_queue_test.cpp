#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/ui_popup_error.h"
#include "tests/core/popups/popup_scene.h"

using PopUpUIType = Quillamor::Mgrs::PopUpUIType;
using Strings = std::vector<std::string>;

namespace {

class PopupQueue : public ::testing::Test, public PopupScene {};

}  // namespace

TEST_F(PopupQueue, TwoOrdinaryRequestsInOneFrameOpenOneAfterTheOther) {
    Request(PopUpUIType::Store, "Store");
    Request(PopUpUIType::Mission, "Mission");
    EXPECT_EQ(popups->GetCurPopupCount(), 0) << "a request never opens inside the call";

    Step();
    EXPECT_EQ(Take(), Strings{"open Store"});
    Step(5);
    EXPECT_EQ(Take(), Strings{}) << "the second waits while the first is open";

    ASSERT_TRUE(TapButton(Opened(0), "Close"));
    EXPECT_EQ(Take(), Strings{"closed Store (listed 1)"}) << "the close callback runs while the popup is listed";
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    Step();  // the waiting request sees the handler clear at this frame's end
    EXPECT_EQ(Take(), Strings{"open Mission"});
    EXPECT_EQ(popups->GetCurPopupCount(), 1);
    EXPECT_EQ(popups->CurrentPopup(), Opened(0));
}

// Timers run after the frame's routines: a waiting request still sees the close at that frame's
// end, not a frame later.
TEST_F(PopupQueue, ARequestWaitingBehindAPopupClosedLateInAFrameOpensAtThatFramesEnd) {
    Request(PopUpUIType::Store, "Store");
    Step();
    Request(PopUpUIType::Mission, "Mission");
    Step();
    TestPopup* store = Opened(0);
    ASSERT_NE(store, nullptr);
    store->Invoke([store] { store->ManuallyClose(); }, 0.1f);
    Take();
    Strings journal;
    for (int frame = 0; frame < 10 && journal.empty(); ++frame) {
        Step();
        journal = Take();
    }
    EXPECT_EQ(journal, (Strings{"closed Store (listed 1)", "open Mission"}));
}

TEST_F(PopupQueue, ASyncRequestOpensOverAnOpenPopupAndInputStaysOffUntilBothClose) {
    Request(PopUpUIType::Store, "Store");
    Step();
    EXPECT_FALSE(ScreensTakeInput());
    Request(PopUpUIType::Mission, "Mission", 0, false, true);
    Request(PopUpUIType::PayTable, "Waiting");
    Step();
    EXPECT_EQ(Take(), (Strings{"open Store", "open Mission"}));
    EXPECT_EQ(popups->GetCurPopupCount(), 2);
    TestPopup* store = Opened(0);
    ASSERT_NE(store, nullptr);
    TestPopup* mission = Opened(1);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(popups->CurrentPopup(), mission);

    // Any close clears the open flag: the waiting request opens over the popup that stays.
    ASSERT_TRUE(TapButton(mission, "Close"));
    EXPECT_FALSE(ScreensTakeInput());
    Step();
    EXPECT_EQ(Take(), (Strings{"closed Mission (listed 2)", "open PayTable"}));
    EXPECT_EQ(popups->GetCurPopupCount(), 2);

    ASSERT_TRUE(TapButton(store, "Close"));
    Step();
    EXPECT_EQ(popups->CurrentPopup(), Opened(0)) << "the last opened stays current";
    EXPECT_FALSE(ScreensTakeInput());
    ASSERT_TRUE(TapButton(Opened(0), "Close"));
    EXPECT_TRUE(ScreensTakeInput()) << "the last close switches the screens back on";
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_EQ(Take(), (Strings{"closed Store (listed 2)", "closed Waiting (listed 1)"}));
}

TEST_F(PopupQueue, TheCurrentPopupReadsNullOnceItIsGoneWhileAnotherStaysOpen) {
    Request(PopUpUIType::Store, "Store");
    Request(PopUpUIType::Mission, "Mission", 0, false, true);
    Step();
    TestPopup* mission = Opened(1);
    ASSERT_NE(mission, nullptr);
    ASSERT_EQ(popups->CurrentPopup(), mission);
    ASSERT_TRUE(TapButton(mission, "Close"));
    Step();
    EXPECT_EQ(popups->GetCurPopupCount(), 1);
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
}

TEST_F(PopupQueue, ASwapClosesTheCurrentPopupWithItsCallbackBeforeOpening) {
    Request(PopUpUIType::Store, "Store");
    Step();
    auto info = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupAlertInfo>();
    info->_content = "Replaced";
    // The fifth argument asks for a swap: Store is closed to make room instead of the alert
    // waiting behind it.
    Request(PopUpUIType::Alert, "Alert", 0, true, false, info);
    Step();
    // No "open" entry follows for the alert, because the test factory, which writes those entries,
    // does not make it.
    EXPECT_EQ(Take(), (Strings{"open Store", "closed Store (listed 1)"}));
    EXPECT_EQ(popups->GetCurPopupCount(), 1);
    auto* alert = dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->txt_msg->text, "Replaced");
    EXPECT_FALSE(ScreensTakeInput());
    Step();
    // Open() looks for `TestPopup` only, so the alert still showing is not in it; this checks that
    // Store is gone.
    EXPECT_TRUE(Open().empty());
}

// The ambience follows the system popups only, over half a second; the music is left alone.
TEST_F(PopupQueue, TheAmbienceFollowsTheSystemPopupsAfterEveryOpenAndClose) {
    bgm->StartLobbyAmbient();
    RunFor(1.1f);
    ASSERT_FLOAT_EQ(ambience->volume, 0.5f);
    const float musicVolume = music->volume;
    const auto musicClip = bgm->currentClip();

    struct Case {
        const char* step;
        float ambience;
        bool screensOn;
    };
    float before = ambience->volume;
    auto check = [&](const Case& c) {
        SCOPED_TRACE(c.step);
        RunFor(0.25f);
        if (before != c.ambience) {
            EXPECT_GT(std::abs(ambience->volume - c.ambience), 0.01f) << "it takes half a second";
        }
        RunFor(0.35f);
        before = c.ambience;
        EXPECT_FLOAT_EQ(ambience->volume, c.ambience);
        EXPECT_EQ(ScreensTakeInput(), c.screensOn);
        EXPECT_FLOAT_EQ(music->volume, musicVolume);
        EXPECT_EQ(bgm->currentClip(), musicClip);
    };

    Request(PopUpUIType::WinEffect, "WinEffect");
    check({"an in-game popup alone raises it above the lobby's start", 1.0f, false});
    Request(PopUpUIType::Store, "Store", 0, false, true);
    check({"a system popup lowers it", 0.3f, false});
    Request(PopUpUIType::WinEffect, "WinEffect", 0, false, true);
    check({"another in-game popup keeps it low", 0.3f, false});
    TestPopup* store = Opened(1);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(TapButton(store, "Close"));
    check({"the last system popup closed raises it", 1.0f, false});
    for (TestPopup* popup : Open()) ASSERT_TRUE(TapButton(popup, "Close"));
    check({"all closed", 1.0f, true});
}

TEST_F(PopupQueue, CloseAllClosesEveryOpenPopupInOrder) {
    Request(PopUpUIType::Store, "first");
    // The second and third are sync requests; as ordinary ones they would still be waiting, and
    // close-all would find one popup.
    Request(PopUpUIType::Mission, "second", 0, false, true);
    Request(PopUpUIType::PayTable, "third", 0, false, true);
    Step();
    ASSERT_EQ(popups->GetCurPopupCount(), 3);
    Take();

    popups->closeAllPopup();
    // The counts fall 3, 2, 1: each popup is told while still listed and removed before the next
    // one closes.
    EXPECT_EQ(Take(), (Strings{"closed first (listed 3)", "closed second (listed 2)", "closed third (listed 1)"}));
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_TRUE(ScreensTakeInput());
    Step();
    EXPECT_TRUE(Open().empty());
}

TEST_F(PopupQueue, ADelayedRequestWaitsItsTimeAndThenForTheOpenPopup) {
    Request(PopUpUIType::Store, "Store", 0.5f);
    Request(PopUpUIType::Mission, "Mission");
    Step();
    EXPECT_EQ(Take(), Strings{"open Mission"});
    Step(20);
    EXPECT_EQ(Take(), Strings{});
    ASSERT_TRUE(TapButton(Opened(0), "Close"));
    Step();
    EXPECT_EQ(Take(), (Strings{"closed Mission (listed 1)", "open Store"}));
}
