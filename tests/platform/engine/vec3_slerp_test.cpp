#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/vec3_slerp.h"

namespace {

using quill::engine::Slerp;
using quill::engine::Vec3;

void ExpectNear(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// The direction turns by angle and the length runs linearly; the ends are the vectors themselves.
TEST(Vec3Slerp, TurnsByAngleAndBlendsTheLength) {
    const Vec3 x{1, 0, 0};
    const Vec3 y{0, 2, 0};
    ExpectNear(Slerp(x, y, 0), x);
    ExpectNear(Slerp(x, y, 1), y);
    const float half = 1.5f / std::sqrt(2.0f);
    ExpectNear(Slerp(x, y, 0.5f), {half, half, 0});
    ExpectNear(Slerp(x, y, 2), y);  // clamped
}

// Parallel vectors (the usual pair of scales) and a zero vector blend straight.
TEST(Vec3Slerp, ParallelAndZeroVectorsBlendStraight) {
    ExpectNear(Slerp({0.5f, 0.5f, 1}, {1, 1, 2}, 0.5f), {0.75f, 0.75f, 1.5f});
    ExpectNear(Slerp({0, 0, 0}, {2, 0, 0}, 0.25f), {0.5f, 0, 0});
    const Vec3 opposite = Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_FALSE(std::isnan(opposite.x) || std::isnan(opposite.y) || std::isnan(opposite.z));
}

}  // namespace
