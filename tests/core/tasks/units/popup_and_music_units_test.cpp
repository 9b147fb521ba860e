#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tasks/task_mgr.h"
#include "core/tasks/units/task_uc_change_to_lobby_bgm.h"
#include "core/tasks/units/task_uc_open_ui_popup.h"
#include "queue_watch.h"
#include "tests/core/popups/popup_scene.h"

using namespace quill::engine;
using Quillamor::Mgrs::PopUpUIType;
using Quillamor::Task::TaskUC_ChangeToLobbyBGM;
using Quillamor::Task::TaskUC_OpenUIPopup;

namespace {

// The popup side and the sound managers of the main scene, with a task manager.
struct PopupAndMusicUnits : PopupScene {
    QueueWatch watch{*world};

    PopupAndMusicUnits() { world->CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>(); }
};

// The popup opens in the frame after the unit started and ended; the next task starts in that
// frame too, without waiting for the popup to open or close.
TEST(PopupUnit, EndsInTheFrameItStartsBeforeItsPopupOpensAndTheNextTaskDoesNotWait) {
    PopupAndMusicUnits units;
    auto* open = TaskUC_OpenUIPopup::CreateTask("Open UI Popup");
    open->_openPopupUIType = PopUpUIType::Store;
    open->_delayToShow = 3;
    units.watch.HandOver("On Click Store Btn", {open, NextTask()});
    int64_t opened = -1;
    int openCountAtEnd = -1;
    for (int i = 0; i < 20 && opened < 0; ++i) {
        units.watch.Step();
        if (units.watch.EndFrame("Open UI Popup") == units.world->clock().frameCount) openCountAtEnd = units.popups->GetCurPopupCount();
        if (units.Take() == std::vector<std::string>{"open Store"}) opened = units.world->clock().frameCount;
    }
    const int64_t start = units.watch.StartFrame("Open UI Popup");
    ASSERT_GT(start, 0);
    EXPECT_EQ(units.watch.EndFrame("Open UI Popup"), start);
    EXPECT_EQ(openCountAtEnd, 0) << "no popup is open yet in the frame the unit ends";
    EXPECT_EQ(opened, start + 1);
    EXPECT_EQ(units.watch.StartFrame("Next"), start + 1);
    ASSERT_TRUE(units.watch.StepUntil([&] { return units.watch.QueueDone(); }, 10));
    EXPECT_EQ(units.popups->GetCurPopupCount(), 1);
    ASSERT_TRUE(TapButton(units.Opened(0), "Close"));
    EXPECT_EQ(units.watch.EndCount("Open UI Popup"), 1) << "the popup's close is nothing to the unit";
}

TEST(MusicUnit, StartsTheLobbyMusicAndAmbienceAndEndsAtOnce) {
    PopupAndMusicUnits units;
    units.RunFor(1.5f);  // the start-up music has faded in
    units.bgm->PlayBGM(units.spin, 1, 0.2f);
    units.bgm->PlayAmbient(nullptr, 0);
    units.RunFor(0.5f);
    ASSERT_EQ(units.music->clip, units.spin);
    units.watch.HandOver("Leave Room", {TaskUC_ChangeToLobbyBGM::CreateTask("ChangeToLobbyBGM"), NextTask()});
    ASSERT_TRUE(units.watch.StepUntil([&] { return units.watch.QueueDone(); }, 10));
    EXPECT_EQ(units.watch.EndFrame("ChangeToLobbyBGM"), units.watch.StartFrame("ChangeToLobbyBGM"));
    EXPECT_EQ(units.ambience->mainVoice() != nullptr ? units.ambience->mainVoice()->clip : nullptr, units.crowd);
    EXPECT_FLOAT_EQ(units.ambience->volume, 0.5f);
    units.RunFor(1.5f);  // the music cross-fades over a second
    EXPECT_EQ(units.music->mainVoice() != nullptr ? units.music->mainVoice()->clip : nullptr, units.lobby);
    EXPECT_FLOAT_EQ(units.music->volume, 1);
}

}  // namespace
