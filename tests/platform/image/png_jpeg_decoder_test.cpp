#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/image/image_decoder.h"
#include "tests/support/picture_files.h"

namespace {

using quill::image::ImageLimits;
using quill::image::PngJpegDecoder;
using quill::test::EncodeJpeg;
using quill::test::EncodePng;
using quill::test::Filled;

bool Near(uint8_t a, uint8_t b) { return std::abs(int{a} - int{b}) <= 8; }

// PNG keeps every pixel; JPEG keeps the size and, for a flat colour, the colour.
TEST(PngJpegDecoder, DecodesBothFormatsToRgbaRowsTopFirst) {
    std::vector<uint8_t> rgba = Filled(3, 2, 0, 0, 0, 0);
    rgba[0] = 255, rgba[3] = 255;                     // top-left: opaque red
    rgba[5 * 4 + 2] = 255, rgba[5 * 4 + 3] = 128;     // bottom-right: half-transparent blue
    auto png = PngJpegDecoder().Decode(EncodePng(3, 2, rgba));
    ASSERT_TRUE(png.ok()) << png.error();
    EXPECT_EQ(png->width, 3u);
    EXPECT_EQ(png->height, 2u);
    EXPECT_EQ(png->rgba, rgba);

    auto jpeg = PngJpegDecoder().Decode(EncodeJpeg(16, 8, Filled(16, 8, 40, 160, 220)));
    ASSERT_TRUE(jpeg.ok()) << jpeg.error();
    ASSERT_EQ(jpeg->rgba.size(), 16u * 8 * 4);
    EXPECT_TRUE(Near(jpeg->rgba[0], 40) && Near(jpeg->rgba[1], 160) && Near(jpeg->rgba[2], 220)) << int{jpeg->rgba[0]};
    EXPECT_EQ(jpeg->rgba[3], 255);
}

struct Refusal {
    std::string label;
    std::vector<uint8_t> bytes;
    ImageLimits limits;
    std::string reason;  // part of the error text
};

class Refused : public ::testing::TestWithParam<Refusal> {};

// Every refusal comes with its reason and without pixels; none reads past the bytes it was given
// (the sanitizers watch the truncated files).
TEST_P(Refused, BreaksALimitOrIsNoWholePicture) {
    const Refusal& c = GetParam();
    auto result = PngJpegDecoder(c.limits).Decode(c.bytes);
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
    EXPECT_TRUE(result->rgba.empty());
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

const std::vector<uint8_t> kPng = EncodePng(64, 32, Filled(64, 32, 1, 2, 3));
const std::vector<uint8_t> kJpeg = EncodeJpeg(64, 32, Filled(64, 32, 1, 2, 3));

// The JPEG whose scan names Huffman tables 3, which it never defines.
std::vector<uint8_t> UndefinedScanTables() {
    std::vector<uint8_t> bytes = kJpeg;
    for (size_t i = 2; i + 6 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xDA) {
            bytes[i + 6] = 0x33;  // the first component's DC and AC tables
            break;
        }
    return bytes;
}

// The PNG with its pixel chunk claiming nearly 2 GiB (the decoder library would reserve them).
std::vector<uint8_t> HugePngChunk() {
    std::vector<uint8_t> bytes = kPng;
    const std::string_view idat = "IDAT";
    auto at = std::search(bytes.begin(), bytes.end(), idat.begin(), idat.end());
    std::copy_n(std::array<uint8_t, 4>{0x7F, 0xFF, 0xFF, 0x00}.begin(), 4, at - 4);
    return bytes;
}

// The JPEG with its first Huffman table claiming 16 x 255 codes, more than any table holds (the
// decoder library would write them past its table).
std::vector<uint8_t> OversizedHuffmanTable() {
    std::vector<uint8_t> bytes = kJpeg;
    for (size_t i = 2; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC4) {
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(i + 5), 16, uint8_t{0xFF});
            break;
        }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(Refusal{"empty", {}, {}, "empty"},
                      Refusal{"too many bytes", kPng, {.maxBytes = kPng.size() - 1}, "bytes, more than"},
                      Refusal{"too wide", kPng, {.maxSide = 63}, "64x32 pixels, more than allowed"},
                      Refusal{"too many pixels", kJpeg, {.maxPixels = 64 * 32 - 1}, "more than allowed"},
                      Refusal{"png header only", Cut(kPng, 33), {}, "cut short"},
                      Refusal{"png cut in its pixels", Cut(kPng, kPng.size() - 20), {}, "cut short"},
                      Refusal{"png chunk larger than the file", HugePngChunk(), {}, "cut short"},
                      Refusal{"jpeg cut short", Cut(kJpeg, kJpeg.size() / 2), {}, "cut short"},
                      Refusal{"jpeg huffman table too large", OversizedHuffmanTable(), {}, "more than 256 codes"},
                      Refusal{"jpeg scan with undefined tables", UndefinedScanTables(), {}, "never defined"},
                      Refusal{"text", {'h', 'e', 'l', 'l', 'o'}, {}, "not a PNG or JPEG"}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace
