/*
 * Steps a world holding clip players and checks when clip events arrive, when playback ends and
 * what switching clips does to the old one. An event carries just a name; it reaches a method
 * bound under that name on the player's object, and the player's onClipEvent listeners too. The
 * receiver notes frame numbers, so a test can pin an event to the exact step.
 */
#include <gtest/gtest.h>

#include "platform/anim/clip_player.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"

using namespace quill;
using anim::AnimationClip;
using anim::ClipPlayer;
using anim::WrapMode;

namespace {

// Receives clip events by name.
class Receiver : public engine::Component {
    QUILL_COMPONENT(Receiver)
public:
    // Binds the text "OnShown" to the method, which is how an event finds it; a name without such
    // an entry ends as a logged "has no receiver".
    QUILL_METHODS(Receiver, engine::Component, {"OnShown", engine::MethodTable::Bind(&Receiver::OnShown)})
    std::vector<int64_t> shownAt;
    void OnShown() { shownAt.push_back(world().clock().frameCount); }
};

class ClipPlayerTest : public ::testing::Test {
protected:
    engine::World world;
    // One clip object that Player gives to the players it makes, so a change made through one of
    // them could show up in another.
    std::shared_ptr<AnimationClip> entry =
        std::make_shared<AnimationClip>("OnEnter", 1.0f, WrapMode::Once, std::vector<anim::ClipEvent>{{0.75f, "OnShown"}});

    // The receiver sits on the same object as the player, where the events look for it. Both
    // pointers belong to the world.
    ClipPlayer* Player(const char* name, Receiver** receiver) {
        engine::GameObject* o = world.CreateObject(name);
        *receiver = o->AddComponent<Receiver>();
        auto* player = o->AddComponent<ClipPlayer>();
        player->clips.push_back(entry);
        return player;
    }
    void Run(int frames, float dt = 0.25f) {
        for (int i = 0; i < frames; ++i) world.Step(dt);
    }
};

}  // namespace

TEST_F(ClipPlayerTest, ClipPlaysAtItsSpeedCallsItsEventsByNameAndStopsAtItsEnd) {
    Receiver* receiver;
    ClipPlayer* player = Player("popup", &receiver);
    std::vector<std::string> heard;
    player->onClipEvent += [&](std::string_view name) { heard.emplace_back(name); };
    ASSERT_TRUE(player->HasClip("OnEnter"));
    player->State("OnEnter")->speed = 1.5f;
    EXPECT_TRUE(player->Play("OnEnter"));
    Run(2);  // 0.375, 0.75: the event
    EXPECT_EQ(receiver->shownAt, (std::vector<int64_t>{2}));
    EXPECT_EQ(heard, (std::vector<std::string>{"OnShown"}));
    EXPECT_TRUE(player->IsPlaying("OnEnter"));
    // The third step would reach 1.125 s, past the clip's end at 1 s, so the player stops and
    // rewinds to 0.
    Run(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->State("OnEnter")->time, 0);
}

TEST_F(ClipPlayerTest, RemovingEventsTouchesOnlyThisPlayersCopy) {
    Receiver *first, *second;
    ClipPlayer* a = Player("a", &first);
    ClipPlayer* b = Player("b", &second);
    // Removal has to work on a copy held by this player: b still fires at 0.75 s, in its third
    // step, and the shared clip keeps its event.
    a->RemoveClipEvents("OnEnter");
    a->Play("OnEnter");
    b->Play("OnEnter");
    Run(4);
    EXPECT_TRUE(first->shownAt.empty());
    EXPECT_EQ(second->shownAt.size(), 1u);
    EXPECT_EQ(entry->events.size(), 1u);
}

TEST_F(ClipPlayerTest, LoopingClipFiresItsEventsOncePerPassAndNeverAtAFrozenClock) {
    Receiver* receiver;
    ClipPlayer* player = Player("spinner", &receiver);
    player->AddClip(std::make_shared<AnimationClip>("Spin", 0.5f, WrapMode::Loop,
                                                    std::vector<anim::ClipEvent>{{0, "OnShown"}}));
    player->Play("Spin");
    world.SetTimeScale(0);
    Run(3);
    // The event at time 0 fires in the first step although no time passes, and the two further
    // frozen steps must not fire it again.
    EXPECT_EQ(receiver->shownAt, (std::vector<int64_t>{1}));
    world.SetTimeScale(1);
    Run(4);  // passes begin at frames 5 and 7
    EXPECT_EQ(receiver->shownAt, (std::vector<int64_t>{1, 5, 7}));
    EXPECT_TRUE(player->IsPlaying("Spin"));
}

TEST_F(ClipPlayerTest, PlayingAnotherClipStopsTheFirstAndUnknownNamesAreLogged) {
    engine::ConsoleCapture console;
    Receiver* receiver;
    ClipPlayer* player = Player("popup", &receiver);
    player->AddClip(std::make_shared<AnimationClip>("Idle", 2.0f, WrapMode::Loop,
                                                    std::vector<anim::ClipEvent>{{0.1f, "Missing"}}));
    player->Play("OnEnter");
    Run(1);
    player->Play("OnEnter");  // already playing: goes on without rewinding
    EXPECT_EQ(player->State("OnEnter")->time, 0.25f);
    player->Play("Idle");
    EXPECT_FALSE(player->IsPlaying("OnEnter"));
    EXPECT_EQ(player->State("OnEnter")->time, 0);
    // This step runs from 0 to 0.25 s and so crosses the event at 0.1 s, whose name the receiver
    // doesn't bind.
    Run(1);
    EXPECT_TRUE(console.Contains("Clip event 'Missing' on 'popup' has no receiver"));
    EXPECT_FALSE(player->Play("Nope"));
    EXPECT_TRUE(console.Contains("no clip 'Nope'"));
    EXPECT_FALSE(player->HasClip("Nope"));
}
