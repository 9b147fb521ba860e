/*
 * Draws evenly spread numbers from one engine; an empty range returns min without advancing it.
 */
#include "platform/engine/random.h"

namespace quill::engine {

int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Both ends are inclusive here: Range(0, 3) draws from 0 to 2.
    std::uniform_int_distribution<int32_t> d(min, maxExclusive - 1);
    return d(_engine);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(_engine);
}

}  // namespace quill::engine
