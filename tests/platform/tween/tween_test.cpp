/*
 * Covers the life of a single tween: start, delay, easing, loops, pause, completion and death.
 * Cases set a tween on the fixture's float or on an object, step the world, and compare the value
 * after each frame and the journal of callbacks. Frame numbers matter, since the rules fix not
 * only which callbacks run but in which frame and order.
 */
#include "tween_fixture.h"

#include "platform/engine/console.h"

using namespace quill::tween;
using quill::engine::ConsoleCapture;
using Journal = std::vector<std::string>;
using Values = std::vector<float>;

TEST_F(TweenTest, MovesFromTheNextFrameWithTheDefaultEaseAndEndsExactlyWithOnCompleteInTheLastFrame) {
    value = 2;
    float valueAtComplete = -1;
    Tween t = ValueTo(6, 1).OnStart(Note("start")).OnComplete([&] {
        // Read inside the callback to prove that the exact end value is written before OnComplete
        // runs.
        valueAtComplete = value;
        Note("complete")();
    });
    t.OnKill(Note("kill"));
    EXPECT_EQ(value, 2);
    // OutQuad: 2 + 4 * (0.4375, 0.75, 0.9375, 1)
    EXPECT_EQ(Run(4), (Values{3.75f, 5, 5.75f, 6}));
    EXPECT_EQ(valueAtComplete, 6);
    // OnKill follows OnComplete in the same frame, so a tween that finishes by itself is also
    // reported as killed.
    EXPECT_EQ(journal, (Journal{"start@1", "complete@4", "kill@4"}));
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Kill();  // a dead handle does nothing
    EXPECT_EQ(journal.size(), 3u);
}

struct LoopCase {
    LoopType type;
    Values values;  // 0 -> 1 in 1 s, Linear, three passes, half-second frames
};

TEST_F(TweenTest, LoopKindsOverSeveralPasses) {
    // At a boundary the next pass already counts, so Restart shows 0 in frames 2 and 4 and reaches
    // 1 only after its last pass. Incremental starts each pass where the one before ended. The
    // seventh frame shows that the final value holds.
    const LoopCase cases[] = {
        {LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1, 1}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0, 0.5f, 1, 1}},
        {LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        journal.clear();
        ValueTo(1, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete(Note("step")).OnComplete(Note("done"));
        // The world is shared by the cases, so its frame count runs on. The second case begins at
        // frame 8, and at(2) then gives @9.
        int64_t first = world.clock().frameCount + 1;
        EXPECT_EQ(Run(7, 0.5f), c.values);
        auto at = [&](int64_t frame) { return "@" + std::to_string(first + frame - 1); };
        EXPECT_EQ(journal, (Journal{"step" + at(2), "step" + at(4), "step" + at(6), "done" + at(6)}));
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingAndCompleteDoesNotStopThem) {
    int passes = 0;
    Tween t = ValueTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++passes; });
    Run(20);
    // Twenty frames of 0.25 s make 5 s, which is ten passes of 0.5 s.
    EXPECT_EQ(passes, 10);
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    t.Kill(true);  // nothing to complete: only stopped
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayWaitsThenTakesTheStartValueWhenItStarts) {
    ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
    world.Step(kDt);
    value = 6;  // changed during the delay: the tween starts from here
    // The delay ends in frame 2, which writes the start value 6 with no time elapsed. The next
    // frames add a quarter of the remaining 4 each: 7, then 8.
    EXPECT_EQ(Run(3), (Values{6, 7, 8}));
    EXPECT_EQ(journal, (Journal{"start@2"}));
    EXPECT_EQ(Run(3).back(), 10);
}

TEST_F(TweenTest, SnappingWritesWholeUnitsAndTheExactEnd) {
    ValueTo(10, 1).SetEase(Ease::Linear).SetSnapping();
    // The unrounded values are 1.5, 3, 4.5, 6, 7.5 and 9; the seventh step passes 1 s and lands on
    // 10.
    EXPECT_EQ(Run(7, 0.15f), (Values{2, 3, 5, 6, 8, 9, 10}));
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    value = 2;
    ValueTo(3, 1).SetRelative();
    // The end is an offset from the start: 2 + 3.
    EXPECT_EQ(Run(4).back(), 5);

    value = 2;
    ValueTo(8, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 8);  // the start is written at once
    // From() swaps the ends, so the value runs from 8 back to the 2 it held before, 1.5 per frame.
    EXPECT_EQ(Run(4), (Values{6.5f, 5, 3.5f, 2}));
}

TEST_F(TweenTest, KillLeavesTheValueCompleteJumpsToTheEnd) {
    struct Case {
        const char* name;
        void (*stop)(Tween&);
        float value;
        Journal journal;
    };
    // Each stop comes after two of four frames, at value 5. Completing jumps to 10 and calls
    // OnComplete before OnKill, while a plain kill leaves 5 and skips OnComplete.
    const Case cases[] = {
        {"kill", [](Tween& t) { t.Kill(); }, 5, {"kill@2"}},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 10, {"complete@2", "kill@2"}},
        {"complete", [](Tween& t) { t.Complete(); }, 10, {"complete@2", "kill@2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tween made below advances with this world's steps, not with those of the fixture's
        // world, so the notes read this clock.
        quill::engine::World fresh;  // frames counted from 1 again
        value = 0;
        journal.clear();
        auto note = [&](std::string n) {
            return [&, n] { journal.push_back(n + "@" + std::to_string(fresh.clock().frameCount)); };
        };
        Tween t = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete(note("complete")).OnKill(note("kill"));
        fresh.Step(0.25f);
        fresh.Step(0.25f);
        c.stop(t);
        EXPECT_EQ(value, c.value);
        // One more step proves that a stopped tween writes nothing further.
        fresh.Step(0.25f);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(journal, c.journal);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, PauseHoldsTheTweenUntilPlay) {
    Tween t = ValueTo(1, 1).SetEase(Ease::Linear);
    world.Step(kDt);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(Run(2), (Values{0.25f, 0.25f}));
    t.Play();
    EXPECT_EQ(Run(1), (Values{0.5f}));
    // Time spent paused is not counted: one frame before the pause and one after it.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    float unscaled = 0;
    ValueTo(1, 1).SetEase(Ease::Linear);
    // SetUpdate(true) makes this tween follow unscaled time, so it reaches 0.5 in two frames while
    // the other one stands at 0.
    To<float>({}, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    world.SetTimeScale(0);
    Run(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(unscaled, 0.5f);
    world.SetTimeScale(1);
    Run(1);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesSilently) {
    auto* object = world.CreateObject("moving");
    Tween t = LocalMoveX(object, 4, 1).OnUpdate(Note("update")).OnComplete(Note("complete")).OnKill(Note("kill"));
    world.Step(kDt);
    world.Destroy(object);
    Run(6);
    // Destroy takes effect at the end of frame 2, so one more update arrives. After that neither
    // OnComplete nor OnKill is called.
    EXPECT_EQ(journal, (Journal{"update@1", "update@2"}));  // the object stays until its frame ends
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Engine(world).ActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* a = world.CreateObject("a");
    auto* b = world.CreateObject("b");
    Tween ax = LocalMoveX(a, 1, 1), ay = LocalMoveY(a, 1, 1).OnComplete(Note("a-complete")), bx = LocalMoveX(b, 1, 1);
    world.Step(kDt);
    // The result is the number of tweens stopped, here both of a's.
    EXPECT_EQ(Engine(world).Kill(a), 2);
    EXPECT_FALSE(ax.IsActive());
    EXPECT_FALSE(ay.IsActive());
    EXPECT_TRUE(bx.IsActive());
    // With true the tween is completed first, so b stands at its end after one frame of four.
    EXPECT_EQ(Engine(world).Kill(b, true), 1);
    EXPECT_EQ(b->transform().localPosition.x, 1);
    // The plain kill of a's tweens did not call OnComplete.
    EXPECT_TRUE(journal.empty());
}

TEST_F(TweenTest, ZeroLengthTweenLandsOnItsEndInItsFirstFrame) {
    // All four loops of no length are used up in one frame, and OnComplete runs once.
    ValueTo(3, 0).SetLoops(4).OnComplete(Note("done"));
    EXPECT_EQ(Run(1), (Values{3}));
    EXPECT_EQ(journal, (Journal{"done@1"}));
}
