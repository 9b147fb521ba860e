#include <numeric>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/bundles/crc32.h"

using namespace quill::bundles;

namespace {

// The span refers to the text's own bytes, so the text must outlive it; string literals do.
std::span<const uint8_t> Span(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// The bit-by-bit definition the table-driven code must agree with.
uint32_t SlowCrc32(std::span<const uint8_t> bytes) {
    // Starting with all bits set and inverting at the end means that empty input gives 0.
    uint32_t c = 0xFFFFFFFF;
    for (uint8_t b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return ~c;
}

}  // namespace

TEST(ChecksumTest, Crc32MatchesTheStandardAndContinues) {
    EXPECT_EQ(Crc32({}), 0u);
    EXPECT_EQ(Crc32(Span("123456789")), 0xCBF43926u);
    EXPECT_EQ(Crc32(Span("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
    std::vector<uint8_t> bytes(67);
    // The values run from 200 to 255 and wrap to 0 after 56 bytes, so high and low bytes both
    // occur.
    std::iota(bytes.begin(), bytes.end(), uint8_t(200));
    for (size_t length = 0; length <= bytes.size(); ++length) {
        std::span<const uint8_t> part(bytes.data(), length);
        ASSERT_EQ(Crc32(part), SlowCrc32(part)) << length;
        // Cuts the data at a third: for 67 bytes, 22 are summed first and the other 45 continue
        // from that result.
        ASSERT_EQ(Crc32(part.subspan(length / 3), Crc32(part.first(length / 3))), Crc32(part)) << length;
    }
}
