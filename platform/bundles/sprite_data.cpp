/*
 * Turns a bundle entry and its bytes into a sprite asset after checking that the stated size
 * agrees with the data. Width, height and format come from the entry's properties; raw pixels are
 * then checked by their length, and PNG data by the size its header gives. The accepted bytes are
 * copied into the asset, so it does not depend on the caller's buffer.
 */
#include "platform/bundles/sprite_data.h"

#include <algorithm>
#include <array>

#include "platform/bundles/properties.h"

namespace quill::bundles {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 4> kHeaderChunk = {'I', 'H', 'D', 'R'};

uint32_t BigEndian32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

std::optional<PixelFormat> FormatNamed(const nlohmann::json& properties) {
    auto it = properties.find("format");
    if (it == properties.end() || !it->is_string()) return std::nullopt;
    if (*it == "rgba8") return PixelFormat::Rgba8;
    if (*it == "png") return PixelFormat::Png;
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<uint32_t, uint32_t>> PngSize(std::span<const uint8_t> bytes) {
    // A PNG opens with 8 signature bytes, a 4-byte chunk length and the type IHDR, then width at
    // byte 16 and height at 20, so 24 bytes are needed. The length test must come first because
    // the comparisons do not check bounds.
    if (bytes.size() < 24 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) ||
        !std::equal(kHeaderChunk.begin(), kHeaderChunk.end(), bytes.begin() + 12))
        return std::nullopt;
    return std::pair{BigEndian32(bytes.data() + 16), BigEndian32(bytes.data() + 20)};
}

Decoded DecodeSprite(const AssetEntry& entry, std::span<const uint8_t> bytes) {
    auto width = WholeProperty(entry.properties, "width", 1, SpriteData::kMaxSide);
    auto height = WholeProperty(entry.properties, "height", 1, SpriteData::kMaxSide);
    auto format = FormatNamed(entry.properties);
    if (!width || !height || !format)
        return Decoded::Fail("a sprite needs a width and height of 1 to " + std::to_string(SpriteData::kMaxSide) +
                             " and a format \"rgba8\" or \"png\"");
    // The product is taken in 64 bits; a 2x3 sprite must have exactly 24 bytes.
    if (*format == PixelFormat::Rgba8 && bytes.size() != uint64_t(*width) * *height * 4)
        return Decoded::Fail("an RGBA sprite of " + std::to_string(*width) + "x" + std::to_string(*height) + " needs " +
                             std::to_string(uint64_t(*width) * *height * 4) + " bytes, not " + std::to_string(bytes.size()));
    // An empty result from PngSize differs from every pair, so bytes that are not a PNG fail here
    // too.
    if (*format == PixelFormat::Png && PngSize(bytes) != std::pair{*width, *height})
        return Decoded::Fail("the PNG header does not give the sprite's width and height");
    return {std::make_shared<SpriteData>(entry.name, *width, *height, *format, std::vector<uint8_t>(bytes.begin(), bytes.end())), {}};
}

}  // namespace quill::bundles
