#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/audio/audio_mgr.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "tests/slot_room/machine/reels_fixture.h"

namespace Quillamor::Mgrs::Testing {
namespace {

using SlotType = SlotMachine_Slot::SlotType;

float LocalY(const SlotMachine_Slot* slot) { return slot->gameObject()->transform().localPosition.y; }
float StripY(const SlotMachine& reel) { return reel._attachParent->transform().localPosition.y; }

// The room starts with three filler symbols falling into each reel's cells: no type, no number,
// so no spin-progress icon can match them.
TEST_F(ReelsTest, RoomStartLandsThreeFillerSymbolsPerReel) {
    machine->_spinHandler = nullptr;
    machine->Init();
    for (SlotMachine* reel : reels) reel->setProgressID("");
    ASSERT_GT(StepUntilLanded(), 0);
    for (int r = 0; r < kReels; ++r) {
        SCOPED_TRACE(r);
        ASSERT_EQ(reels[r]->_curSlotContainer.size(), 3u);
        for (int cell = 0; cell < 3; ++cell) {
            SlotMachine_Slot* slot = handler->GetSlotsByIndexs(r, cell);
            EXPECT_FLOAT_EQ(LocalY(slot), -160.0f + 160.0f * static_cast<float>(cell));
            EXPECT_EQ(slot->slotType(), SlotType::None);
            EXPECT_TRUE(slot->slotID.empty());
            EXPECT_TRUE(IsPlainSymbol(slot->_spriteImg->sprite));
        }
    }
    EXPECT_EQ(handler->GetSlotsByIndexs(0, 3), nullptr);
    EXPECT_EQ(handler->GetSlotsByIndexs(5, 0), nullptr);
    EXPECT_EQ(handler->GetSlotsByIndexs(-1, 0), nullptr);
    EXPECT_TRUE(flight->progressFrom.empty());
}

// The pay lines' points: per reel a centre, left and right point for each cell, and the
// machine's lists of them top row first.
TEST_F(ReelsTest, ReferencePointsFollowTheCellsTopRowFirst) {
    machine->Init();
    ASSERT_EQ(handler->_slotRefPoints.size(), 15u);
    ASSERT_EQ(handler->_slotRefStartingPoints.size(), 3u);
    ASSERT_EQ(handler->_slotRefEndingPoints.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        const float y = 160.0f - 160.0f * static_cast<float>(row);
        const auto& left = handler->_slotRefStartingPoints[row];
        const auto& right = handler->_slotRefEndingPoints[row];
        EXPECT_EQ(left->name(), "RefPt_Left_" + std::to_string(2 - row));
        EXPECT_EQ(left->parent(), reels.front()->_attachParent.Get());
        EXPECT_EQ(left->transform().localPosition, (quill::engine::Vec3{-90, y, 0}));
        EXPECT_EQ(right->parent(), reels.back()->_attachParent.Get());
        EXPECT_EQ(right->transform().localPosition, (quill::engine::Vec3{90, y, 0}));
        for (int r = 0; r < kReels; ++r) {
            const auto& centre = handler->_slotRefPoints[static_cast<size_t>(r * 3 + row)];
            EXPECT_EQ(centre->name(), "RefPt_" + std::to_string(2 - row));
            EXPECT_EQ(centre->parent(), reels[r]->_attachParent.Get());
            EXPECT_EQ(centre->transform().localPosition, (quill::engine::Vec3{0, y, 0}));
        }
    }
}

// A spin from start to stop: the strip falls and refills, the final three are placed on the frame
// after Stop and arrive after their travel time at speed 1; then only they are left on the strip,
// showing the result's names in their rows.
TEST_F(ReelsTest, SpinLandsTheFinalThreeInTheirCellsInTime) {
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    SpinAll();
    Step();
    for (SlotMachine* reel : reels) EXPECT_EQ(reel->_curSlotContainer.size(), 5u) << "three falling, two added on top";
    RunFor(1.5f);
    handler->PrepareLast3SlotIcons(ReplyOf({{"1", "2", "3"}, {"S12", "07", "w2"}, {"b1", "4", "5"}, {"6", "7", "8"}, {"9", "1", "2"}}));
    StopAll();
    Step();
    SlotMachine& reel = *reels[1];
    ASSERT_GE(reel._curSlotContainer.size(), 3u);
    const SlotMachine_Slot* bottom = reel._curSlotContainer[reel._curSlotContainer.size() - 3];
    ASSERT_TRUE(bottom->isLast3());
    EXPECT_FLOAT_EQ(bottom->_data._travelTime, 3.0f * (bottom->_data._startPt.y + 160) / 800);
    const int travelFrames = static_cast<int>(std::ceil(bottom->_data._travelTime / kFrame - 1e-4f));
    EXPECT_NEAR(StepUntilLanded(), travelFrames, 1) << "the clock adds up frame times";
    for (int r = 0; r < kReels; ++r) EXPECT_EQ(reels[r]->_curSlotContainer.size(), 3u) << "reel " << r;

    EXPECT_EQ(Shown(1, 0), theme->_scatterSprites[11]._idleSprite);
    EXPECT_EQ(Shown(1, 1), theme->_slotSprites[6]);
    EXPECT_EQ(Shown(1, 2), theme->_wildSprites[1]._idleSprite);
    EXPECT_EQ(Shown(2, 0), theme->_bonusSprites[0]._idleSprite);
    EXPECT_EQ(Shown(0, 2), theme->_slotSprites[2]);
    EXPECT_EQ(handler->GetSlotsByIndexs(1, 2)->slotID, "12");
    EXPECT_EQ(handler->GetSlotsByIndexs(1, 1)->slotID, "07");
    EXPECT_EQ(handler->GetSlotsByType(SlotType::Scatter), (std::vector<SlotMachine_Slot*>{handler->GetSlotsByIndexs(1, 2)}));
    EXPECT_EQ(handler->GetSlotsByType(SlotType::Normal).size(), 12u);
    EXPECT_TRUE(console.Contains("Get Slot Sprite: 07, Sprite List Length: 9"));
}

// The speed ramps linearly from the initial factor to the target over the ramp's length, to the
// fever target of 12 in fever mode; switching fever during a spin changes the same ramp's target.
TEST_F(ReelsTest, SpeedRampsToTheTargetOrTheFeverTarget) {
    struct Case {
        const char* what;
        bool fever;
        float seconds;
        float factor;
    };
    const Case cases[] = {
        {"first frame", false, kFrame, 1.0f},        {"half the ramp", false, 0.5f + kFrame, 2.0f},
        {"past the ramp", false, 2.0f, 3.0f},        {"fever, half the ramp", true, 0.5f + kFrame, 6.5f},
        {"fever, past the ramp", true, 2.0f, 12.0f},
    };
    machine->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SlotMachine& reel = *reels[2];
        reel._targetSpeedFactor = 3;
        reel.feverMode(c.fever);
        reel.Spin();
        RunFor(c.seconds);
        EXPECT_NEAR(reel._tmpSpeedFactor, c.factor, 1e-3f);
    }
    SlotMachine& reel = *reels[0];
    reel._targetSpeedFactor = 3;
    reel.feverMode(false);
    reel.Spin();
    RunFor(0.5f);
    reel.feverMode(true);
    Step();
    EXPECT_NEAR(reel._tmpSpeedFactor, 6.5f, 1e-3f);
    const float before = LocalY(reel._curSlotContainer.front());
    Step();
    EXPECT_NEAR(before - LocalY(reel._curSlotContainer.front()), 800.0f / 3.0f * kFrame * (1 + 11 * (0.5f + kFrame)), 0.05f);
}

// The landing bounce: down 50 units, held until its clock reaches 1.5 (0.125 s in all), back up
// in 1/12 s, at any frame rate that steps the clock by frame time x 12.
TEST_F(ReelsTest, BounceDropsHoldsAndReturnsInFixedTime) {
    for (const float dt : {1.0f / 48, 1.0f / 96}) {
        SCOPED_TRACE(dt);
        SlotMachine& reel = *reels[3];
        if (!machine->isInitialized()) machine->Init();
        reel.Spin();
        RunFor(1.2f, dt);
        reel.Stop();
        std::vector<float> heights;
        int landed = -1;
        for (int frame = 0; frame < 600 && (landed < 0 || frame - landed < 40); ++frame) {
            Step(1, dt);
            if (landed < 0 && Landed(reel)) landed = frame;
            if (landed >= 0) heights.push_back(StripY(reel));
        }
        ASSERT_GE(landed, 0);
        EXPECT_FLOAT_EQ(heights[0], 0.0f);
        EXPECT_FLOAT_EQ(heights[1], -50.0f * 12 * dt);
        const int down = static_cast<int>(std::lround(1.0 / 12 / dt));
        const int rest = static_cast<int>(std::lround((0.125 + 1.0 / 12) / dt)) + 1;
        for (int i = down; i <= static_cast<int>(std::lround(0.125 / dt)) + 1; ++i) EXPECT_FLOAT_EQ(heights[i], -50.0f) << i;
        EXPECT_LT(heights[rest - 1], 0.0f);
        for (size_t i = rest; i < heights.size(); ++i) EXPECT_FLOAT_EQ(heights[i], 0.0f) << i;
    }
}

// Names of every kind, and names that name no artwork: these show a plain symbol as filler and
// keep what the result said of them; the reel goes on working.
TEST_F(ReelsTest, NamesDecideArtworkTypeAndNumber) {
    struct Case {
        std::string name;
        SlotType type;
        std::string slotID;
        Sprite sprite;  // null: filler
    };
    const std::vector<Case> cases = {
        {"S12", SlotType::Scatter, "12", theme->_scatterSprites[11]._idleSprite},
        {"s3", SlotType::Scatter, "3", theme->_scatterSprites[2]._idleSprite},
        {"W1", SlotType::Wild, "1", theme->_wildSprites[0]._idleSprite},
        {"b1", SlotType::Bonus, "1", theme->_bonusSprites[0]._idleSprite},
        {"07", SlotType::Normal, "07", theme->_slotSprites[6]},
        {"9", SlotType::Normal, "9", theme->_slotSprites[8]},
        {"s13", SlotType::Scatter, "13", nullptr},
        {"w0", SlotType::Wild, "0", nullptr},
        {"b", SlotType::Bonus, "", nullptr},
        {"10", SlotType::Normal, "10", nullptr},
        {"0", SlotType::Normal, "0", nullptr},
        {"x", SlotType::Normal, "x", nullptr},
        {"", SlotType::Normal, "", nullptr},
        {"-1", SlotType::Normal, "-1", nullptr},
    };
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("name '" + c.name + "'");
        console.Clear();
        PlaySpin(Uniform({"1", c.name, "2"}));
        SlotMachine_Slot* middle = handler->GetSlotsByIndexs(4, 1);
        EXPECT_EQ(middle->slotType(), c.type);
        EXPECT_EQ(middle->slotID, c.slotID);
        if (c.sprite != nullptr) {
            EXPECT_EQ(Shown(4, 1), c.sprite);
        } else {
            EXPECT_TRUE(IsPlainSymbol(Shown(4, 1)));
            EXPECT_TRUE(console.Contains("has no sprite for the icon '" + c.name + "'")) << console.Text();
        }
        EXPECT_EQ(Shown(4, 0), theme->_slotSprites[0]);
        EXPECT_EQ(Shown(4, 2), theme->_slotSprites[1]);
    }
}

// A result short of reels or of names per reel is logged; the cells it leaves out show filler of
// no type and no number, and the next full result lands as usual.
TEST_F(ReelsTest, ShortResultsShowFillerAndAreLogged) {
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    PlaySpin(ReplyOf({{"1", "2", "3"}, {"4", "5"}, {}}));
    EXPECT_TRUE(console.Contains("The spin result names 3 reels of 5")) << console.Text();
    EXPECT_TRUE(console.Contains("names 2 symbols for reel 1")) << console.Text();
    EXPECT_TRUE(console.Contains("names 0 symbols for reel 2")) << console.Text();
    EXPECT_EQ(Shown(0, 0), theme->_slotSprites[0]);
    EXPECT_EQ(Shown(1, 1), theme->_slotSprites[3]) << "the names fill the cells from the bottom up";
    EXPECT_EQ(Shown(1, 2), theme->_slotSprites[4]);
    for (auto [reel, row] : {std::pair{1, 0}, {2, 0}, {2, 1}, {2, 2}, {3, 1}, {4, 2}}) {
        SCOPED_TRACE(std::to_string(reel) + "/" + std::to_string(row));
        SlotMachine_Slot* slot = handler->GetSlotsByIndexs(reel, 2 - row);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->slotType(), SlotType::None);
        EXPECT_TRUE(slot->slotID.empty());
        EXPECT_TRUE(IsPlainSymbol(Shown(reel, row)));
    }
    PlaySpin(Uniform({"s1", "w1", "b1"}));
    EXPECT_EQ(handler->GetSlotsByType(SlotType::Wild).size(), 5u);
}

// A landed final symbol whose number is the spin-progress icon launches one flying item, a
// scatter s3 or a wild w3 as much as a plain 3 (but not 03), and only while the room has a bar to
// collect it.
TEST_F(ReelsTest, ProgressIconLaunchesOneFlightPerLanding) {
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    for (SlotMachine* reel : reels) reel->setProgressID("3");
    PlaySpin(ReplyOf({{"s3", "1", "2"}, {"1", "3", "2"}, {"1", "2", "4"}, {"03", "1", "2"}, {"1", "2", "w3"}}));
    RunFor(0.5f);
    EXPECT_EQ(flight->progressFrom, (std::vector<std::string>{"SlotMachine_0", "SlotMachine_1", "SlotMachine_4"}));
    EXPECT_EQ(flight->collector.Get(), barCollector) << "the items fly to the collector of the bar the view handler shows";
    EXPECT_TRUE(handler->GetSlotsByIndexs(0, 2)->progressSymbolFx->activeSelf());
    EXPECT_FALSE(handler->GetSlotsByIndexs(0, 1)->progressSymbolFx->activeSelf());
    EXPECT_EQ(handler->GetSlotsByIndexs(0, 2)->gameObject()->children().size(), 3u) << "the landing's burst under the symbol";
    EXPECT_EQ(handler->GetSlotsByIndexs(1, 1)->gameObject()->children().size(), 3u);
    EXPECT_EQ(handler->GetSlotsByIndexs(0, 1)->gameObject()->children().size(), 2u);

    progressBar->collector = nullptr;
    PlaySpin(ReplyOf({{"s3", "1", "2"}, {"1", "3", "2"}, {"1", "2", "4"}, {"1", "1", "2"}, {"1", "2", "1"}}));
    EXPECT_EQ(flight->progressFrom.size(), 3u);
    EXPECT_TRUE(handler->GetSlotsByIndexs(0, 2)->progressSymbolFx->activeSelf());

    progressBar->collector = barCollector;
    SpinAll();
    Step();
    EXPECT_FALSE(handler->GetSlotsByIndexs(0, 0)->progressSymbolFx->activeSelf()) << "a spin switches the effects off";
}

// The reel holding the second scatter plays the two-scatter sounds once its final three have
// arrived, in that frame, before its bounce moves.
TEST_F(ReelsTest, SecondScatterIsPlayedOnceTheReelHasLanded) {
    auto* audioObject = world.CreateObject("AudioMgr");
    auto* sfx = audioObject->AddComponent<AudioMgr_SFXHandler>();
    auto* oneShots = world.CreateObject("SFX", audioObject)->AddComponent<quill::audio::AudioSource>();
    auto* loop = world.CreateObject("SFXLoop", audioObject)->AddComponent<quill::audio::AudioSource>();
    loop->loop = true;
    sfx->_audioSource = oneShots;
    sfx->_sfxLoopAudiSourceCH1 = loop;
    auto twoScatter = std::make_shared<quill::audio::AudioClip>("two_scatter", 2.0f);
    auto fever = std::make_shared<quill::audio::AudioClip>("fever", 1.0f);
    sfx->_sfxClipCollection._getTwoScatterClip = twoScatter;
    sfx->_sfxClipCollection._feverModeClip = fever;
    audioObject->AddComponent<AudioMgr>()->_sfxHandler = sfx;
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    SpinAll();
    RunFor(1.0f);
    handler->PrepareLast3SlotIcons(Uniform({"s1", "1", "2"}));
    reels[2]->IsGet2ndScatter = true;
    StopAll();
    while (!Landed(*reels[2])) {
        EXPECT_TRUE(reels[2]->IsGet2ndScatter);
        EXPECT_EQ(loop->clip, nullptr);
        Step();
    }
    EXPECT_FALSE(reels[2]->IsGet2ndScatter);
    EXPECT_FLOAT_EQ(StripY(*reels[2]), 0.0f);
    EXPECT_EQ(loop->clip, twoScatter);
    ASSERT_EQ(oneShots->oneShots().size(), 1u);
    EXPECT_EQ(oneShots->oneShots()[0].clip, fever);
    Step();
    EXPECT_EQ(oneShots->oneShots().size(), 1u) << "played once";
}

// While the strip spins it keeps `reservedInstanceCount` symbols: each frame closes half the
// shortfall it finds (rounded up), so five missing come as three, one and one.
TEST_F(ReelsTest, RefillClosesHalfTheShortfallPerFrame) {
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    SlotMachine& reel = *reels[0];
    reel.reservedInstanceCount = 8;
    reel.Spin();
    Step();
    EXPECT_EQ(reel._curSlotContainer.size(), 6u);
    Step();
    EXPECT_EQ(reel._curSlotContainer.size(), 7u);
    Step();
    EXPECT_EQ(reel._curSlotContainer.size(), 8u);
    Step();
    EXPECT_EQ(reel._curSlotContainer.size(), 8u);
    for (size_t i = 1; i < reel._curSlotContainer.size(); ++i)
        EXPECT_LT(LocalY(reel._curSlotContainer[i - 1]), LocalY(reel._curSlotContainer[i])) << "lowest first";
    EXPECT_NEAR(LocalY(reel._curSlotContainer[7]) - LocalY(reel._curSlotContainer[6]), 160.0f, 1e-3f) << "one pitch apart";
}

// The reels share one pool: once it holds enough, spins make no symbol objects, and symbols that
// left the strip wait in it inactive at the origin.
TEST_F(ReelsTest, PoolReusesSymbolsAcrossSpins) {
    machine->Init();
    ASSERT_GT(StepUntilLanded(), 0);
    const Reply result = Uniform({"1", "2", "3"});
    PlaySpin(result);
    PlaySpin(result);
    const size_t made = world.FindObjectsOfType<SlotMachine_Slot>().size();
    ASSERT_GT(handler->_slotPool.freeCount(), 0u);
    for (int spin = 0; spin < 3; ++spin) PlaySpin(result);
    EXPECT_EQ(world.FindObjectsOfType<SlotMachine_Slot>().size(), made);
    size_t inPool = 0;
    for (SlotMachine_Slot* slot : world.FindObjectsOfType<SlotMachine_Slot>()) {
        if (slot->gameObject()->activeSelf() || slot == handler->_slotPrefab.Get()) continue;
        ++inPool;
        EXPECT_EQ(slot->gameObject()->transform().localPosition, (quill::engine::Vec3{}));
    }
    EXPECT_EQ(inPool, handler->_slotPool.freeCount());
}

// Without a template the pool makes empty objects carrying a symbol; a taken instance is active.
TEST(SlotPool, MakesBareSymbolsWithoutTemplateAndReusesReturnedOnes) {
    quill::engine::World world;
    SlotMachine_SlotPool<SlotMachine_Slot> pool;
    pool.Init(nullptr);
    SlotMachine_Slot* first = pool.GetNewInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    first->gameObject()->transform().localPosition = {3, 4, 0};
    pool.AddToPool(first);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->gameObject()->transform().localPosition, (quill::engine::Vec3{}));
    EXPECT_EQ(pool.GetNewInstance(), first);
    EXPECT_NE(pool.GetNewInstance(), first);
}

}  // namespace
}  // namespace Quillamor::Mgrs::Testing
