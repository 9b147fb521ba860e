#pragma once

#include <cstdint>
#include <random>

#include "platform/engine/math_types.h"

namespace quill::engine {

// The one random source of the game; seed it to make a run repeatable.
class Random {
public:
    explicit Random(uint64_t seed = 5489u) : _engine(seed) {}
    void Seed(uint64_t seed) { _engine.seed(seed); }
    // Whole number in [min, maxExclusive); min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // Real number in [min, max].
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }
    uint64_t Next() { return _engine(); }
    // `v` turned by a rotation drawn uniformly from every rotation in space.
    Vec3 RotateUniformly(Vec3 v);

private:
    std::mt19937_64 _engine;
};

}  // namespace quill::engine
