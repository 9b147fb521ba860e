#include <algorithm>
#include <climits>
#include <initializer_list>
#include <cstring>
#include <memory>
#include <string>

#include "platform/image/image_decoder.h"
#include "platform/image/picture_structure.h"

// Only the two formats the game is served, read from memory; the ceiling on a side is the
// largest any limit may allow, so stb refuses larger files before it allocates.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace quill::image {

namespace {

constexpr int kRgbaChannels = 4;

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

std::string Reason(const char* what) {
    const char* detail = stbi_failure_reason();
    return std::string(what) + (detail != nullptr ? std::string(": ") + detail : std::string());
}

data::Status CheckSize(const ImageLimits& limits, int width, int height) {
    if (width <= 0 || height <= 0) return data::Status::Fail("the picture has no pixels");
    const auto w = static_cast<uint64_t>(width);
    const auto h = static_cast<uint64_t>(height);
    if (w > limits.maxSide || h > limits.maxSide || w * h > limits.maxPixels)
        return data::Status::Fail("the picture is " + std::to_string(w) + "x" + std::to_string(h) +
                                  " pixels, more than allowed (" + std::to_string(limits.maxSide) + " a side, " +
                                  std::to_string(limits.maxPixels) + " in all)");
    return data::Status::Ok();
}

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}
bool IsPng(std::span<const uint8_t> bytes) { return StartsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}); }
bool IsJpeg(std::span<const uint8_t> bytes) { return StartsWith(bytes, {0xFF, 0xD8}); }

}  // namespace

data::Result<DecodedImage> PngJpegDecoder::Decode(std::span<const uint8_t> bytes) const {
    using Out = data::Result<DecodedImage>;
    if (bytes.empty()) return Out::Fail("the picture file is empty");
    if (bytes.size() > _limits.maxBytes || bytes.size() > static_cast<size_t>(INT_MAX))
        return Out::Fail("the picture file has " + std::to_string(bytes.size()) + " bytes, more than " +
                         std::to_string(_limits.maxBytes));
    // stb is given only files that start as a PNG or a JPEG does (it would also take a JPEG
    // behind fill bytes, or other formats), and only once their structure is checked: it trusts
    // the sizes a file gives (a PNG chunk's length, a JPEG Huffman table's) and pads a JPEG that
    // ends early with blank data. The checks run before stb reads anything, its header reader
    // included.
    const data::Status structure = IsPng(bytes)    ? CheckPngChunks(bytes)
                                   : IsJpeg(bytes) ? CheckJpegSegments(bytes)
                                                   : data::Status::Fail("not a PNG or JPEG picture");
    if (!structure) return Out::Fail(structure.error());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) return Out::Fail(Reason("not a PNG or JPEG picture"));
    if (data::Status size = CheckSize(_limits, width, height); !size) return Out::Fail(size.error());

    std::unique_ptr<stbi_uc, StbFree> pixels(stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, kRgbaChannels));
    if (pixels == nullptr) return Out::Fail(Reason("the picture does not decode"));
    // The header read above and the decode must agree; a file that says otherwise is refused.
    if (data::Status size = CheckSize(_limits, width, height); !size) return Out::Fail(size.error());

    DecodedImage image{static_cast<uint32_t>(width), static_cast<uint32_t>(height), {}};
    const size_t byteCount = static_cast<size_t>(image.width) * image.height * kRgbaChannels;
    image.rgba.assign(pixels.get(), pixels.get() + byteCount);
    return Out::Ok(std::move(image));
}

}  // namespace quill::image
