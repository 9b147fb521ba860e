#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/data/result.h"

namespace quill::image {

// A decoded picture: 8-bit RGBA, rows top to bottom, width x height x 4 bytes.
struct DecodedImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;
};

// What a decoder accepts from outside. Files come from servers and bundles, so the size of the
// encoded file and of the picture it unpacks to are both bounded before any pixel is allocated.
struct ImageLimits {
    size_t maxBytes = 16u << 20;         // the encoded file
    uint32_t maxSide = 8192;             // width and height each
    uint64_t maxPixels = 16ull << 20;    // width x height
};

// Turns an encoded picture file into pixels. Nothing throws: a file that is not a picture the
// decoder reads, is cut short or breaks a limit gives a failed result with the reason.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    virtual data::Result<DecodedImage> Decode(std::span<const uint8_t> bytes) const = 0;
};

// PNG and JPEG.
class PngJpegDecoder final : public ImageDecoder {
public:
    explicit PngJpegDecoder(ImageLimits limits = {}) : _limits(limits) {}
    data::Result<DecodedImage> Decode(std::span<const uint8_t> bytes) const override;
    const ImageLimits& limits() const { return _limits; }

private:
    ImageLimits _limits;
};

}  // namespace quill::image
