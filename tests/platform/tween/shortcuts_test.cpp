/*
 * Runs the transform shortcuts on real objects and checks where positions, rotations and scales
 * end up. It covers conversion between world and local space, the two ways to turn, and shakes
 * that depend on the world's random seed.
 */
#include "tween_fixture.h"

#include <cmath>

using namespace quill::tween;
using quill::engine::GameObject;
using quill::engine::Vec3;

TEST_F(TweenTest, MovesAndScalesReachTheirTransforms) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    GameObject* child = world.CreateObject("child", parent);
    child->transform().localPosition = {0, 1, 0};

    Move(child, {14, 0, 0}, 1);
    // Both tweens touch the child's z: the world move aims at 0 and this one at 0 + 3 in local
    // space. The final 3 needs this tween's write to land last.
    LocalMoveZ(child, 3, 1).SetRelative();
    GameObject* scaled = world.CreateObject("scaled");
    Scale(scaled, 0.5f, 1);
    Run(4);
    EXPECT_EQ(scaled->transform().localScale, (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(child->transform().localPosition.z, 3);
    // The world move ended at (14, 0, 0) under a parent at x 10 scaled by 2: local x 2.
    EXPECT_NEAR(child->transform().localPosition.x, 2, 1e-5);
    EXPECT_NEAR(child->transform().localPosition.y, 0, 1e-5);
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessToldOtherwise) {
    GameObject* fast = world.CreateObject("fast");
    GameObject* beyond = world.CreateObject("beyond");
    fast->transform().localEulerAngles = {0, 0, 350};
    LocalRotate(fast, {0, 0, 10}, 1).SetEase(Ease::Linear);
    // The short way from 350 to 10 is 20 degrees forward, halfway at 360. FastBeyond360 takes the
    // numbers literally, so 720 means two full turns and the angle is not wrapped.
    LocalRotate(beyond, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Run(2);
    EXPECT_NEAR(fast->transform().localEulerAngles.z, 0, 1e-4);  // 350 -> 360 (written as 0)
    EXPECT_FLOAT_EQ(beyond->transform().localEulerAngles.z, 360);
    Run(2);
    EXPECT_EQ(fast->transform().localEulerAngles.z, 10);
    EXPECT_EQ(beyond->transform().localEulerAngles.z, 720);
}

TEST_F(TweenTest, ShakesStayWithinStrengthEndAtTheOriginAndRepeatWithTheSeed) {
    auto shakeZ = [&](uint64_t seed) {
        // Reseeding before each shake makes its random draws start from the same state for the
        // same seed.
        world.random().Seed(seed);
        GameObject* o = world.CreateObject("shaken");
        o->transform().localEulerAngles = {0, 0, 30};
        ShakeRotation(o, 0.5f, {0, 0, 90}, 40, 40);
        std::vector<float> zs;
        // Twenty steps cover 1 s, twice the shake's length, so the last samples show the resting
        // angle.
        for (int i = 0; i < 20; ++i) {
            world.Step(0.05f);
            Vec3 r = o->transform().localEulerAngles;
            EXPECT_EQ(r.x, 0);
            EXPECT_EQ(r.y, 0);
            // The small excess over 90 allows for float rounding.
            EXPECT_LE(std::abs(r.z - 30), 90.0001f);
            zs.push_back(r.z);
        }
        return zs;
    };
    auto first = shakeZ(7);
    EXPECT_EQ(first.back(), 30);
    EXPECT_GT(std::abs(first[2] - 30), 1);  // it moved
    EXPECT_EQ(shakeZ(7), first);
    EXPECT_NE(shakeZ(8), first);

    GameObject* o = world.CreateObject("snapped");
    ShakePosition(o, 0.5f, {5, 5, 0}, 10, 90, true);
    // Stops at half the shake's length, so whole units are required while it still moves and not
    // merely at the end.
    for (int i = 0; i < 5; ++i) {
        world.Step(0.05f);
        Vec3 p = o->transform().localPosition;
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
    }
}
