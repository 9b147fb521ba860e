#include "tools/theme_maker/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "platform/storage/files.h"

namespace quill::tools {

Picture::Picture(int width, int height, Rgba background)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Set(x, y, background);
}

void Picture::Set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    std::copy(colour.begin(), colour.end(), _pixels.begin() + (static_cast<ptrdiff_t>(y) * _width + x) * 4);
}

template <class Inside>
void Picture::Fill(Inside&& inside, Rgba colour) {
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x)
            if (inside(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)) Set(x, y, colour);
}

void Picture::Disc(float cx, float cy, float radius, Rgba colour) {
    Fill([&](float x, float y) { return std::hypot(x - cx, y - cy) <= radius; }, colour);
}

void Picture::Ring(float cx, float cy, float outer, float inner, Rgba colour) {
    Fill([&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d <= outer && d >= inner;
    }, colour);
}

void Picture::Diamond(float cx, float cy, float radius, Rgba colour) {
    Fill([&](float x, float y) { return std::abs(x - cx) + std::abs(y - cy) <= radius; }, colour);
}

void Picture::Square(float cx, float cy, float half, Rgba colour) {
    Fill([&](float x, float y) { return std::abs(x - cx) <= half && std::abs(y - cy) <= half; }, colour);
}

void Picture::Triangle(float cx, float cy, float radius, Rgba colour) {
    // Point up: the apex at cy - radius, the base at cy + radius / 2.
    Fill([&](float x, float y) {
        const float top = cy - radius, base = cy + radius / 2;
        if (y < top || y > base) return false;
        const float halfWidth = (y - top) / (base - top) * radius * 0.9f;
        return std::abs(x - cx) <= halfWidth;
    }, colour);
}

void Picture::Star(float cx, float cy, float outer, float inner, int points, Rgba colour) {
    const float sector = std::numbers::pi_v<float> / static_cast<float>(points);
    Fill([&](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        float angle = std::atan2(y - cy, x - cx) + std::numbers::pi_v<float> / 2;
        angle = std::fmod(std::abs(angle), 2 * sector);
        const float t = std::abs(angle - sector) / sector;  // 1 at a point, 0 between two
        return d <= inner + (outer - inner) * t;
    }, colour);
}

void Picture::VerticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < _height; ++y) {
        const float t = _height > 1 ? static_cast<float>(y) / static_cast<float>(_height - 1) : 0;
        Rgba row;
        for (size_t c = 0; c < 4; ++c)
            row[c] = static_cast<uint8_t>(std::lround(top[c] + (bottom[c] - top[c]) * t));
        for (int x = 0; x < _width; ++x) Set(x, y, row);
    }
}

std::optional<std::string> Picture::WritePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> encoded;
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &encoded, _width, _height, 4, _pixels.data(), _width * 4) == 0)
        return "could not encode " + file.string();
    const data::Status written = storage::WriteFileAtomic(file, std::span<const uint8_t>(encoded));
    if (!written.ok()) return written.error();
    return std::nullopt;
}

Rgba Shade(Rgba colour, float factor) {
    Rgba shaded = colour;
    for (size_t c = 0; c < 3; ++c) {
        const float value = factor <= 1 ? colour[c] * factor : colour[c] + (255 - colour[c]) * (factor - 1);
        shaded[c] = static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
    }
    return shaded;
}

}  // namespace quill::tools
