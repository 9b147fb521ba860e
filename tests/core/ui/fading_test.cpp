/*
 * Drives screen fades through the view handler at a fixed frame length and checks when callbacks
 * run, when the image disappears and what is logged. FadeRun::Operate hooks a request's callbacks
 * before handing it to OperateUIFading; Run then steps the world and adds the hiding of the image
 * to the same journal. Step numbers come from the world's frame count, so they hold for a fresh
 * scene. The last two tests use a ScreenScene directly and note whether callbacks ran, not at
 * which step.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <string>

#include "core/ui/fading/event_fading_handler.h"
#include "platform/engine/console.h"
#include "screen_scene.h"

using namespace quill::engine;
using Quillamor::Data::UIs::DataUIFading;
using FadingType = DataUIFading::UIFadingType;

namespace {

constexpr float kFrame = 1.0f / 64;  // exact in binary, so the clip's thresholds fall on known frames

std::shared_ptr<DataUIFading> Request(FadingType type, float outSpeed = 1, float inSpeed = 1, float delay = 0) {
    auto request = std::make_shared<DataUIFading>();
    request->_fadingType = type;
    request->_fadeOutSpeed = outSpeed;
    request->_fadeInSpeed = inSpeed;
    request->_delayFadeOut = delay;
    return request;
}

// Runs fades frame by frame and notes, in animation steps after the step that starts the first
// fade, when each request's callbacks run and when the fading image is hidden.
struct FadeRun {
    // Must stay declared before image, whose initialiser reads it.
    ScreenScene scene;
    Journal events;
    quill::ui::Image* image = scene.fading->_fadingHandler->_fadingImg.Get();

    // Before the first Step the frame count is 0, so a callback that runs inside the request
    // itself is noted as -1.
    int64_t Step() const { return scene.world.clock().frameCount - 1; }
    // Callbacks are attached first because a refused request runs them during OperateUIFading.
    // They capture this, so a FadeRun must stay where it is while a fade is pending.
    void Operate(const std::string& label, std::shared_ptr<DataUIFading> request) {
        request->_fadeOutDelegate += [this, label] { events.push_back(label + " fadeOut " + std::to_string(Step())); };
        request->_fadeInDelegate += [this, label] { events.push_back(label + " fadeIn " + std::to_string(Step())); };
        scene.views->OperateUIFading(std::move(request));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The image is compared across one whole step, so a hide followed by a show within the
            // same step leaves no entry.
            bool shown = image->gameObject()->activeSelf();
            scene.world.Step(kFrame);
            if (shown && !image->gameObject()->activeSelf()) events.push_back("hidden " + std::to_string(Step()));
        }
    }
};

struct FadeCase {
    const char* what;
    FadingType type;
    // The two speeds differ in each case below, so a fade that used the wrong one would end on
    // another step.
    float outSpeed, inSpeed, delay;
    Journal expected;
    bool darkAtEnd;
    friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.what; }
};

class Fade : public testing::TestWithParam<FadeCase> {};

TEST_P(Fade, ReportsItsEndsOnTheClipsFrames) {
    const FadeCase& c = GetParam();
    FadeRun run;
    run.Operate("a", Request(c.type, c.outSpeed, c.inSpeed, c.delay));
    EXPECT_TRUE(run.scene.fading->isUsing());
    run.Run(150);
    EXPECT_EQ(run.events, c.expected);
    EXPECT_FALSE(run.scene.fading->isUsing());
    EXPECT_EQ(run.image->gameObject()->activeSelf(), c.darkAtEnd);
    if (c.darkAtEnd) {
        EXPECT_EQ(run.image->alpha(), 1);
    }
}

// At speed 2 a step moves the clip by 2/64: 30 steps reach 0.9375, short of 0.95, and 31 reach
// 0.96875. In the pause case the fade-out clip is through at step 32 and 0.25 s is 16 frames; with
// step 32 as the first of them, the last is 47. The fade-in reports 31 steps later, at 78, and the
// image goes after 32, at 79.
INSTANTIATE_TEST_SUITE_P(
    Screens, Fade,
    testing::Values(
        // 61/64 is the first step at 95% of the clip; the image goes when the clip has played.
        FadeCase{"fade-in at speed 1", FadingType::FadeIn, 2, 1, 0, {"a fadeIn 61", "hidden 64"}, false},
        FadeCase{"fade-in at speed 2", FadingType::FadeIn, 1, 2, 0, {"a fadeIn 31", "hidden 32"}, false},
        FadeCase{"fade-out stays dark", FadingType::FadeOut, 2, 1, 0, {"a fadeOut 32"}, true},
        // The dark pause runs from the end of the fade-out clip; the fade-in keeps the machine's
        // speed, the fade-out's.
        FadeCase{"fade-out-and-in with a pause", FadingType::FadeOutNIn, 2, 1, 0.25f,
                 {"a fadeOut 47", "a fadeIn 78", "hidden 79"}, false},
        FadeCase{"fade-out-and-in without a pause", FadingType::FadeOutNIn, 2, 1, 0,
                 {"a fadeOut 32", "a fadeIn 63", "hidden 64"}, false}),
    [](const testing::TestParamInfo<FadeCase>& info) { return "Case" + std::to_string(info.index); });

TEST(FadeRequests, ASecondRequestInTheSameFrameEndsAtOnceAndTheFirstRunsOn) {
    FadeRun run;
    run.Operate("a", Request(FadingType::FadeOut, 2));
    run.Operate("b", Request(FadingType::FadeIn));
    run.Operate("c", Request(FadingType::FadeOutNIn));
    // "c" asked for both stages, yet being refused it reports its fade-in alone.
    EXPECT_EQ(run.events, (Journal{"b fadeIn -1", "c fadeIn -1"}));
    run.Run(40);
    EXPECT_EQ(run.events, (Journal{"b fadeIn -1", "c fadeIn -1", "a fadeOut 32"}));
}

TEST(FadeRequests, AFadeOutAskedForAfterTheFadeInsEndKeepsTheImageShown) {
    FadeRun run;
    run.Operate("a", Request(FadingType::FadeIn));
    run.Run(62);  // the fade-in has reported its end; its clip has not played through
    run.Operate("b", Request(FadingType::FadeOut, 2));
    // The 62 frames so far were steps 0 to 61, so "b" starts at step 62 and takes 32 more at speed
    // 2: 62 + 32 = 94.
    run.Run(40);
    // Leaving "FadeIn" hides the image before entering "FadeOut" shows it again.
    EXPECT_EQ(run.events, (Journal{"a fadeIn 61", "b fadeOut 94"}));
    EXPECT_TRUE(run.image->gameObject()->activeSelf());
    EXPECT_EQ(run.image->alpha(), 1);
}

TEST(FadeRequests, TheImageKeepsItsColourAndFollowsTheClip) {
    FadeRun run;
    run.image->SetColor({0.25f, 0.5f, 0.75f, 0.1f});
    run.Operate("a", Request(FadingType::FadeIn));
    EXPECT_EQ(run.image->color(), (Color{0.25f, 0.5f, 0.75f, 1}));
    // Step 0 starts the clip and the next 32 steps bring it to 32/64, hence the exact 0.5.
    run.Run(33);  // half of the clip
    EXPECT_EQ(run.image->alpha(), 0.5f);
    run.Operate("b", Request(FadingType::FadeOut));  // refused: the fade-in runs
    run.Run(32);
    EXPECT_EQ(run.events, (Journal{"b fadeOut 32", "a fadeIn 61", "hidden 64"}));
}

TEST(FadeRequests, AFadeOutAndInLogsEachStage) {
    FadeRun run;
    ConsoleCapture log;
    run.Operate("a", Request(FadingType::FadeOutNIn, 2));
    run.Run(70);
    EXPECT_EQ(log.Text(),
              "UI : Entering DataUIFading\n"
              "UI : EventFadingHandler Execute\n"
              "UI : EventFadeOutBehaviour OnStateExit\n"
              "UI : EventFadingHandler OnFadeOutEnd\n"
              "UI : EventFadeInBehaviour OnStateEnter\n"
              "UI : EventFadingHandler OnFadeInEnd\n"
              "UI : EventFadeInBehaviour OnStateExit\n");
}

TEST(FadeRequests, PausedTimePausesTheFade) {
    FadeRun run;
    run.scene.world.SetTimeScale(0);
    run.Operate("a", Request(FadingType::FadeIn));
    // Frames are still counted while time stands still, so these are steps 0 to 199. Step 200
    // already advances the clip by 1/64, which puts 61/64 at step 260 and 64/64 at 263.
    run.Run(200);
    EXPECT_EQ(run.events, Journal{});
    run.scene.world.SetTimeScale(1);
    run.Run(70);
    // The machine entered "FadeIn" in the first frame; the clip runs from the first unpaused one.
    EXPECT_EQ(run.events, (Journal{"a fadeIn 260", "hidden 263"}));
}

TEST(FadeRequests, WithoutItsFadingViewOrMachineARequestEndsAtOnce) {
    for (bool withoutView : {true, false}) {
        SCOPED_TRACE(withoutView ? "no fading view" : "no state machine");
        FadeRun run;
        ConsoleCapture log;
        if (withoutView) {
            run.scene.views->_uiContainer._fadingUI = {};
        } else {
            run.scene.fading->_fadingHandler->_animator = {};
        }
        run.Operate("a", Request(FadingType::FadeOut));
        EXPECT_EQ(run.events, Journal{"a fadeOut -1"});
        EXPECT_FALSE(run.scene.fading->isUsing());
        EXPECT_TRUE(log.Contains("the fade ends at once"));
    }
}

}  // namespace

TEST(FadeRequests, AFadeCutShortByHidingItsViewStillEndsAndLaterFadesAreDrawn) {
    using VT = Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType;
    ScreenScene scene;
    int ended = 0;
    auto cut = Request(FadingType::FadeOut);
    cut->_fadeOutDelegate += [&] { ++ended; };
    scene.views->OperateUIFading(cut);
    for (int i = 0; i < 10; ++i) scene.world.Step(kFrame);
    scene.views->GoToCorrespondingUI(VT::UIEmpty, nullptr);  // the fading view is no screen: it stays
    scene.fading->gameObject()->parent()->SetActive(false);   // its layer is hidden anyway
    // Hiding the layer ends the fade on the spot, with no step in between, so a caller waiting for
    // the callback is not left hanging.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(scene.fading->isUsing());

    scene.fading->gameObject()->parent()->SetActive(true);
    auto next = Request(FadingType::FadeIn);
    int nextEnded = 0;
    next->_fadeInDelegate += [&] { ++nextEnded; };
    scene.views->OperateUIFading(next);
    EXPECT_EQ(nextEnded, 0);  // drawn, not ended at once
    EXPECT_TRUE(scene.fading->_fadingHandler->_fadingImg->gameObject()->activeSelf());
    for (int i = 0; i < 100; ++i) scene.world.Step(kFrame);
    EXPECT_EQ(nextEnded, 1);
}

TEST(FadeRequests, AFadeInAskedForAsTheLastOneClosesShowsItsImage) {
    ScreenScene scene;
    bool firstEnded = false;
    auto first = Request(FadingType::FadeIn);
    first->_fadeInDelegate += [&] { firstEnded = true; };
    scene.views->OperateUIFading(first);
    // The loop stops on the step that reports the end, shortly before the image would be hidden,
    // so the second request lands in that gap. The cap of 200 keeps a fade that does not end from
    // looping forever.
    for (int i = 0; i < 200 && !firstEnded; ++i) scene.world.Step(kFrame);
    ASSERT_TRUE(firstEnded);
    scene.views->OperateUIFading(Request(FadingType::FadeIn));
    scene.world.Step(kFrame);
    EXPECT_TRUE(scene.fading->_fadingHandler->_fadingImg->gameObject()->activeSelf());
}
