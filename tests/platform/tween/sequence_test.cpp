/*
 * Checks where a sequence places tweens, intervals and callbacks on its timeline, and who controls
 * a tween once it is placed. Frames last a quarter second unless a case passes another step, and
 * the journal records name@frame, so both the time and the order of callbacks are compared.
 */
#include "tween_fixture.h"

#include "platform/engine/console.h"

using namespace quill::tween;
using quill::engine::ConsoleCapture;
using Journal = std::vector<std::string>;
using Values = std::vector<float>;

class SequenceTest : public TweenTest {
protected:
    // A second value, so that two tweens can overlap without writing the same float.
    float other = 0;
    Tween OtherTo(float end, float duration) {
        return To<float>({}, [this] { return other; }, [this](float v) { other = v; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinCallbacksAndIntervalsFireAtTheirFrames) {
    NewSequence()
        .Append(ValueTo(1, 1).SetEase(Ease::Linear).OnComplete(Note("a")))
        .Join(OtherTo(1, 0.5f).OnComplete(Note("b")))
        .AppendCallback(Note("callback"))
        .AppendInterval(0.5f)
        .Append(ValueTo(0, 0.5f).SetEase(Ease::Linear).OnStart(Note("c-start")).OnComplete(Note("c")))
        .InsertCallback(0.25f, Note("inserted"))
        .OnComplete(Note("sequence"));
    // The first tween fills frames 1 to 4 and the interval holds 1 until 1.5 s. The last tween
    // starts in frame 6, still at 1, and reaches 0 in frame 8, where the sequence ends too.
    EXPECT_EQ(Run(9), (Values{0.25f, 0.5f, 0.75f, 1, 1, 1, 0.5f, 0, 0}));
    EXPECT_EQ(other, 1);
    EXPECT_EQ(journal, (Journal{"inserted@1", "b@2", "a@4", "callback@4", "c-start@6", "c@8", "sequence@8"}));
}

TEST_F(SequenceTest, InsertAndPrependPlaceOnTheTimeline) {
    NewSequence()
        .Append(ValueTo(1, 0.5f).OnComplete(Note("appended")))
        .PrependInterval(0.5f)
        .Prepend(OtherTo(1, 0.25f).OnComplete(Note("prepended")))
        .Insert(0.5f, OtherTo(3, 0.5f).OnComplete(Note("inserted")))
        .OnComplete(Note("sequence"));
    // Prepending shifts what is already placed: the appended tween moves from [0, 0.5] to [0.5, 1]
    // and then to [0.75, 1.25]. Insert uses the timeline as it stands at that call.
    Run(6);
    // prepended [0, 0.25], interval [0.25, 0.75], appended [0.75, 1.25], inserted [0.5, 1]
    EXPECT_EQ(journal, (Journal{"prepended@1", "inserted@4", "appended@5", "sequence@5"}));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 3);
}

TEST_F(SequenceTest, ATweenTakesItsStartValueWhenTheSequenceReachesIt) {
    value = 1;
    NewSequence()
        .Append(ValueTo(0, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([this] { value = 0.2f; })
        .Append(ValueTo(1, 0.5f).SetEase(Ease::Linear));
    // The callback at 0.5 s replaces the 0 just reached, so the second tween runs from 0.2 to 1
    // and is at 0.6 halfway.
    EXPECT_EQ(Run(4), (Values{0.5f, 0.2f, 0.6f, 1}));
}

TEST_F(SequenceTest, LoopsOfTwoTweensOnOneValueKeepTheNearerTweenInCharge) {
    struct Case {
        LoopType type;
        Values values;
    };
    // Restart shows 0 in frame 4, not 2, because landing on the boundary already belongs to the
    // next pass. Yoyo turns round at 2 there. On the way back or after a rewind both tweens could
    // write the value, and the one at the current time must win.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 1, 1.5f, 0, 0.5f, 1, 1.5f, 2}},
        {LoopType::Yoyo, {0.5f, 1, 1.5f, 2, 1.5f, 1, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int passes = 0;
        NewSequence()
            .Append(ValueTo(1, 1).SetEase(Ease::Linear))
            .Append(ValueTo(2, 1).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++passes; });
        EXPECT_EQ(Run(8, 0.5f), c.values);
        EXPECT_EQ(passes, 2);
    }
}

TEST_F(SequenceTest, PlacedTweensAreDrivenByTheSequenceAndAStartedSequenceIsClosed) {
    ConsoleCapture console;
    Tween inner = ValueTo(1, 0.5f);
    Sequence sequence = NewSequence().Append(inner);
    inner.SetEase(Ease::Linear).Kill();
    // Both SetEase and Kill are refused with a message, and inner stays alive.
    EXPECT_EQ(console.Count("driven by the sequence"), 2u);
    EXPECT_TRUE(inner.IsActive());

    world.Step(kDt);
    sequence.Append(OtherTo(5, 1));
    EXPECT_TRUE(console.Contains("cannot change once it has started"));
    // Three frames cover 0.75 s, enough for the 0.5 s tween. Had the late Append counted, the
    // sequence would last 1.5 s and still be active.
    Run(2);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillingASequenceStopsItsTweensWhereTheyStand) {
    Sequence sequence = NewSequence().Append(ValueTo(1, 1).SetEase(Ease::Linear).OnComplete(Note("inner")));
    sequence.OnKill(Note("kill"));
    world.Step(kDt);
    sequence.Kill();
    // Four more frames would have finished the tween, yet the value stays at 0.25 and its
    // OnComplete is not called.
    Run(4);
    EXPECT_EQ(value, 0.25f);
    EXPECT_EQ(journal, (Journal{"kill@1"}));
}
