#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/main_scene.h"
#include "app/task_app_game_start.h"
#include "core/analytics/game_analytics.h"
#include "core/tasks/sequential_task_queue_handler.h"
#include "core/tasks/task_mgr.h"
#include "core/ui/fading/event_fading_handler.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/sdk/local_sdk.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/image.h"
#include "tests/core/ui/screen_doubles.h"

using namespace quill::engine;
using quill::sdk::AnalyticsDependencyStatus;
using ViewType = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;

namespace {

constexpr float kFrame = 1.0f / 64;  // exact in binary, so the fade's thresholds fall on known frames

// The main scene as the game builds it, with the analytics stand-in (unless asked otherwise) and a
// login screen, before its first frame.
struct StartUp {
    World world;
    quill::sdk::LocalSdk sdk{world};
    ConsoleCapture log;
    Quillamor::Mgrs::UIMgr* ui = nullptr;
    LoginScreenDouble* login = nullptr;

    explicit StartUp(bool withAnalytics = true) {
        if (withAnalytics) {
            Quillamor::GameAnalytics::Of(world).Use(&sdk.analytics());
            Quillamor::GameAnalytics::Of(world).UseEngine(&sdk.analytics());
        }
        BuildMainScene(world);
        ui = Quillamor::Mgrs::UIMgr::instance();
        login = world.CreateObject("UIMain", ui->_uiLayer3.Get())->AddComponent<LoginScreenDouble>();
        login->gameObject()->SetActive(false);
        ui->_uiViewHandler->_uiContainer._mainUI = login;
    }
    ~StartUp() {
        Quillamor::GameAnalytics::Of(world).Use(nullptr);
        Quillamor::GameAnalytics::Of(world).UseEngine(nullptr);
    }

    Quillamor::Task::SequentialTaskQueueHandler* Handler(const std::string& name) const {
        for (auto* handler : world.FindObjectsOfType<Quillamor::Task::SequentialTaskQueueHandler>())
            if (handler->gameObject()->name() == name) return handler;
        return nullptr;
    }
    long LoginEntries() const { return std::count(login->journal->begin(), login->journal->end(), "UIMain OnEnter"); }
    TaskAppGameStart* Flow() const { return world.FindObjectOfType<TaskAppGameStart>(); }
    bool LayerTakesInput(const ObjectRef& layer) const { return layer->GetComponent<quill::ui::GraphicRaycaster>()->enabled(); }
    quill::ui::Image* FadingImage() const {
        return ui->_uiViewHandler->_uiContainer._fadingUI->_fadingHandler->_fadingImg.Get();
    }
};

// The first frame switches screen input off and hands over "Enter Game" as handler 0: the login
// screen, then a fade in whose end, at 95% of its clip, ends the queue.
TEST(StartUp, ReachesTheLoginScreenWithItsFadeIn) {
    StartUp game;
    game.world.Step(kFrame);
    EXPECT_FALSE(game.LayerTakesInput(game.ui->_uiLayer1));
    EXPECT_FALSE(game.LayerTakesInput(game.ui->_uiLayer2));
    EXPECT_TRUE(game.LayerTakesInput(game.ui->_uiLayer3));
    Quillamor::Task::SequentialTaskQueueHandler* handler = game.Handler("0 Seq. Task Enter Game");
    ASSERT_NE(handler, nullptr);
    const auto& tasks = handler->_taskQueue->tasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_EQ(tasks[0]->gameObject()->name(), "Changing to Main UI");
    EXPECT_EQ(tasks[1]->gameObject()->name(), "Fade In");
    Ref<Quillamor::Task::Task> fadeIn = tasks[1];

    int64_t loginShown = -1, fadeStarted = -1, fadeEnded = -1, queueDone = -1;
    float alphaAtEnd = -1;
    for (int frame = 0; frame < 200 && queueDone < 0; ++frame) {
        game.world.Step(kFrame);
        const int64_t now = game.world.clock().frameCount;
        if (loginShown < 0 && game.LoginEntries() > 0) loginShown = now;
        if (fadeStarted < 0 && fadeIn->_taskState != Quillamor::Task::TaskState::OnInit) fadeStarted = now;
        if (fadeEnded < 0 && fadeIn->_isDone) {
            fadeEnded = now;
            alphaAtEnd = game.FadingImage()->alpha();
        }
        if (handler->_isDone) queueDone = now;
    }
    ASSERT_GT(loginShown, 0);
    EXPECT_EQ(game.LoginEntries(), 1);
    EXPECT_EQ(game.ui->_uiViewHandler->currentViewType(), ViewType::UIMain);
    EXPECT_TRUE(game.login->gameObject()->activeSelf());
    EXPECT_EQ(fadeStarted, loginShown + 1);
    EXPECT_EQ(fadeEnded, fadeStarted + 61) << "61/64 is the first step at 95% of the one-second clip";
    EXPECT_NEAR(alphaAtEnd, 3.0f / 64, 1e-4f) << "the image is still fading out when the queue goes on";
    EXPECT_EQ(queueDone, fadeEnded + 2);
    for (int frame = 0; frame < 10; ++frame) game.world.Step(kFrame);
    EXPECT_FALSE(game.FadingImage()->gameObject()->activeSelf());
    EXPECT_FALSE(game.LayerTakesInput(game.ui->_uiLayer1)) << "input stays off through the login";
    EXPECT_EQ(game.sdk.analytics().Count("CheckAndFixDependencies"), 1u);
    const quill::sdk::RecordedAnalyticsEvent* started = game.sdk.analytics().LastEvent("gameStart");
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(started->source, quill::sdk::RecordedAnalyticsEvent::Source::Engine);
}

// The dependency check keeps the application object when it finds the dependencies available;
// otherwise (or without a service) the game only says so and goes on.
TEST(StartUp, KeepsTheAnalyticsAppOrSaysWhyNot) {
    struct Case {
        const char* what;
        bool withAnalytics;
        std::optional<AnalyticsDependencyStatus> scripted;
        bool keepsApp;
        const char* line;  // empty: none expected
    };
    const Case cases[] = {
        {"available", true, std::nullopt, true, ""},
        {"missing", true, AnalyticsDependencyStatus::UnavailableMissing, false,
         "Could not resolve all analytics dependencies: UnavailableMissing"},
        {"updating", true, AnalyticsDependencyStatus::UnavailableUpdating, false,
         "Could not resolve all analytics dependencies: UnavailableUpdating"},
        {"no service", false, std::nullopt, false, "TaskAppGameStart: no analytics service; the game runs without it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartUp game(c.withAnalytics);
        if (c.scripted) game.sdk.analytics().ScriptDependencyCheck(*c.scripted);
        for (int frame = 0; frame < 5; ++frame) game.world.Step(kFrame);
        TaskAppGameStart* flow = game.Flow();
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->app ? flow->app->name : "none", c.keepsApp ? "[DEFAULT]" : "none");
        if (*c.line != '\0') {
            EXPECT_TRUE(game.log.Contains(c.line)) << game.log.Text();
        }
        EXPECT_EQ(game.log.Contains("Could not resolve all analytics dependencies"), c.scripted.has_value());
        EXPECT_NE(game.Handler("0 Seq. Task Enter Game"), nullptr) << "the game enters all the same";
        EXPECT_EQ(game.sdk.analytics().LastEvent("gameStart") != nullptr, c.withAnalytics);
    }
}

}  // namespace
