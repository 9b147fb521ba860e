#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/bundles/asset_decoders.h"

namespace quill::bundles {

enum class PixelFormat {
    Rgba8,  // width x height x 4 bytes, rows top to bottom
    Png,    // a PNG file, kept encoded; width and height are those of its header
};

// An image as a bundle carries it. The UI library registers its own sprite decoder for the tag and
// may build its sprite from DecodeSprite's result.
class SpriteData : public engine::Asset {
public:
    static constexpr uint32_t kMaxSide = 8192;

    SpriteData(std::string name, uint32_t width, uint32_t height, PixelFormat format, std::vector<uint8_t> bytes)
        : Asset(std::move(name)), _width(width), _height(height), _format(format), _bytes(std::move(bytes)) {}
    uint32_t width() const { return _width; }
    uint32_t height() const { return _height; }
    PixelFormat format() const { return _format; }
    const std::vector<uint8_t>& bytes() const { return _bytes; }

private:
    uint32_t _width;
    uint32_t _height;
    PixelFormat _format;
    std::vector<uint8_t> _bytes;
};

// Width and height from a PNG file's header, or nullopt when the bytes do not start like a PNG.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(std::span<const uint8_t> bytes);

// Tag asset_types::kSprite. Properties: "width" and "height" (1 to kMaxSide), "format" ("rgba8"
// or "png"). RGBA bytes must fill width x height exactly; a PNG's header must give the same size.
Decoded DecodeSprite(const AssetEntry& entry, std::span<const uint8_t> bytes);

}  // namespace quill::bundles
