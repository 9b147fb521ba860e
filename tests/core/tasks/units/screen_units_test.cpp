#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tasks/task_mgr.h"
#include "core/tasks/units/task_uc_go_to_ui.h"
#include "core/tasks/units/task_uc_ui_fading.h"
#include "core/ui/fading/event_fading_handler.h"
#include "platform/engine/console.h"
#include "queue_watch.h"
#include "tests/core/ui/screen_scene.h"

using namespace quill::engine;
using Quillamor::Data::UIs::DataUIFading;
using Quillamor::Task::TaskUC_GoToUI;
using Quillamor::Task::TaskUC_UIFading;
using ViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

namespace {

struct ScreenUnits {
    ScreenScene scene;
    QueueWatch watch{scene.world};
    ConsoleCapture log;

    ScreenUnits() { scene.world.CreateObject("TaskMgr")->AddComponent<Quillamor::Task::TaskMgr>(); }

    static TaskUC_GoToUI* GoTo(const char* name, ViewType type) {
        auto* unit = TaskUC_GoToUI::CreateTask(name);
        unit->_goToUIType = type;
        return unit;
    }
    static TaskUC_UIFading* Fade(const char* name, std::shared_ptr<DataUIFading> fading) {
        auto* unit = TaskUC_UIFading::CreateTask(name);
        unit->SetFading(std::move(fading));
        return unit;
    }
    quill::ui::Image* FadingImage() const { return scene.fading->_fadingHandler->_fadingImg.Get(); }
};

std::shared_ptr<DataUIFading> FadeOut(float speed) {
    auto fading = std::make_shared<DataUIFading>();
    fading->_fadingType = DataUIFading::UIFadingType::FadeOut;
    fading->_fadeOutSpeed = speed;
    return fading;
}

// A screen switch ends in the frame it starts; a fade-out at speed 2 ends in the frame in which
// the fade reports its end, half a second later, and leaves the screen dark.
TEST(ScreenUnits, AScreenSwitchEndsAtOnceAndAFadeEndsWithItsFade) {
    ScreenUnits units;
    auto fadeOut = FadeOut(2);
    int64_t fadeEnded = -1;
    fadeOut->_fadeOutDelegate += [&] { fadeEnded = units.scene.world.clock().frameCount; };
    units.watch.HandOver("Leave Login",
                         {ScreenUnits::GoTo("Changing to Lobby UI", ViewType::UILobby), ScreenUnits::Fade("Fade Out", fadeOut),
                          NextTask()});
    ASSERT_TRUE(units.watch.StepUntil([&] { return units.watch.StartFrame("Changing to Lobby UI") > 0; }));
    EXPECT_EQ(units.scene.Take(), (Journal{"Lobby OnEnter", "OverlayBar reset", "OverlayBar playEntry"}));
    ASSERT_TRUE(units.watch.StepUntil([&] { return units.watch.QueueDone(); }));

    const int64_t switched = units.watch.StartFrame("Changing to Lobby UI");
    EXPECT_EQ(units.watch.EndFrame("Changing to Lobby UI"), switched);
    EXPECT_EQ(units.scene.views->currentViewType(), ViewType::UILobby);
    const int64_t fadeStart = units.watch.StartFrame("Fade Out");
    EXPECT_EQ(fadeStart, switched + 1);
    EXPECT_EQ(fadeEnded, fadeStart + 32);
    EXPECT_EQ(units.watch.EndFrame("Fade Out"), fadeEnded);
    EXPECT_EQ(units.watch.EndCount("Fade Out"), 1);
    EXPECT_EQ(units.watch.StartFrame("Next"), fadeEnded + 1);
    EXPECT_TRUE(units.FadingImage()->gameObject()->activeSelf());
    EXPECT_EQ(units.FadingImage()->alpha(), 1);
}

// Screen units that have nothing to switch or fade with end in their start frame, with the
// reason, so that their flow goes on.
TEST(ScreenUnits, UnitsThatCannotSwitchOrFadeEndAtOnce) {
    struct Case {
        const char* what;
        bool withRequest;
        bool withViewHandler;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no fade request", false, true, {"TaskUC_UIFading Fade Out: no fade to run"}},
        {"no view handler", true, false,
         {"TaskUC_GoToUI: no UIMgr_UIViewHandler in this scene", "TaskUC_UIFading: no UIMgr_UIViewHandler in this scene"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenUnits units;
        if (!c.withViewHandler) units.scene.uiMgr->_uiViewHandler = {};
        units.watch.HandOver("Fading", {ScreenUnits::GoTo("Changing to Loading UI", ViewType::UILoading),
                                        ScreenUnits::Fade("Fade Out", c.withRequest ? FadeOut(1) : nullptr), NextTask()});
        ASSERT_TRUE(units.watch.StepUntil([&] { return units.watch.QueueDone(); }, 12));
        for (const char* unit : {"Changing to Loading UI", "Fade Out"})
            EXPECT_EQ(units.watch.EndFrame(unit), units.watch.StartFrame(unit)) << unit;
        EXPECT_EQ(units.watch.StartFrame("Next"), units.watch.EndFrame("Fade Out") + 1);
        for (const std::string& line : c.lines) EXPECT_TRUE(units.log.Contains(line)) << units.log.Text();
        EXPECT_FALSE(units.scene.fading->isUsing());
    }
}

}  // namespace
