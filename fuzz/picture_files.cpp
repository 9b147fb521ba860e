// The picture decoder (platform/image) as promotion downloads and bundles use it: the input is a
// file's bytes. A picture that decodes stays within the limits and fills its size exactly, and
// the sprite made of it covers the same pixels.
#include "fuzz/fuzz_support.h"
#include "platform/image/image_decoder.h"
#include "platform/ui/picture_sprite.h"

namespace quill::fuzz {
namespace {

// Small enough that no input makes the fuzzer run out of memory.
constexpr image::ImageLimits kLimits{.maxBytes = 1u << 20, .maxSide = 1024, .maxPixels = 1u << 18};

void Check(std::span<const uint8_t> bytes) {
    static const image::PngJpegDecoder decoder(kLimits);
    data::Result<image::DecodedImage> decoded = decoder.Decode(bytes);
    if (!decoded) {
        Require(!decoded.error().empty() && decoded->rgba.empty(), "a refused picture says why and has no pixels");
        return;
    }
    const image::DecodedImage& picture = *decoded;
    Require(picture.width >= 1 && picture.height >= 1 && picture.width <= kLimits.maxSide && picture.height <= kLimits.maxSide &&
                uint64_t{picture.width} * picture.height <= kLimits.maxPixels,
            "a decoded picture lies within the limits");
    Require(picture.rgba.size() == size_t{picture.width} * picture.height * 4, "a decoded picture fills its size");
    auto sprite = ui::SpriteFromImage("picture", picture, {0, 0});
    Require(sprite->texture()->argb().size() == size_t{picture.width} * picture.height, "the sprite covers the picture");
    const uint8_t* last = &picture.rgba[picture.rgba.size() - 4];
    Require(sprite->texture()->Pixel(picture.width - 1, picture.height - 1) ==
                (uint32_t{last[3]} << 24 | uint32_t{last[0]} << 16 | uint32_t{last[1]} << 8 | last[2]),
            "the texture holds the picture's pixels as ARGB");
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quill::fuzz::Check({data, size});
    return 0;
}
