#include "features/wheel/wheel_pictures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"

namespace Quillamor::UIs {
namespace {

constexpr uint32_t kTransparent = 0x00000000;
constexpr int kSegments = 8;
constexpr int kBulbs = 16;

struct SkinColours {
    const char* name;
    uint32_t segmentA;
    uint32_t segmentB;
    uint32_t ring;
    uint32_t bulbOn;
    uint32_t spin;
    float musicHertz;
};

constexpr std::array<SkinColours, 3> kSkins{{
    {"free", 0xFFD2332E, 0xFFF2C230, 0xFF7A1E12, 0xFFFFF6B0, 0xFF2FB24A, 220.0f},
    {"paid", 0xFF6A2CC8, 0xFF2EA7D8, 0xFF2A145E, 0xFFB8F4FF, 0xFFE08A1E, 247.0f},
    {"event", 0xFF1E8A5A, 0xFFF08A24, 0xFF133F2A, 0xFFFFE2A8, 0xFFD8366E, 262.0f},
}};

// Pixels of a square picture of `size`, each from `colour(dx, dy, r)`: the offset from the centre
// (y up) and its distance.
template <class F>
std::shared_ptr<quill::ui::Sprite> Round(const std::string& name, uint32_t size, F colour) {
    std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, kTransparent);
    const float centre = static_cast<float>(size) / 2.0f;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - centre;
            const float dy = centre - (static_cast<float>(y) + 0.5f);
            pixels[static_cast<size_t>(y) * size + x] = colour(dx, dy, std::sqrt(dx * dx + dy * dy));
        }
    }
    return std::make_shared<quill::ui::Sprite>(name, std::make_shared<quill::ui::Texture>(name, size, size, std::move(pixels)));
}

// Degrees clockwise from the top.
float Clockwise(float dx, float dy) {
    const float degrees = std::atan2(dx, dy) * 180.0f / std::numbers::pi_v<float>;
    return degrees < 0 ? degrees + 360.0f : degrees;
}

std::shared_ptr<quill::ui::Sprite> Centre(const SkinColours& skin) {
    constexpr uint32_t size = 512;
    return Round(std::string("wheel_center_") + skin.name, size, [&](float dx, float dy, float r) {
        if (r > size / 2.0f - 2) return kTransparent;
        if (r < 70) return 0xFFFFF2D0u;
        const float segment = 360.0f / kSegments;
        const float within = std::fmod(Clockwise(dx, dy) + segment / 2, segment);
        if (within < 1.2f || within > segment - 1.2f) return 0xFFFFFFFFu;  // the spokes
        const int index = static_cast<int>((Clockwise(dx, dy) + segment / 2) / segment) % kSegments;
        return index % 2 == 0 ? skin.segmentA : skin.segmentB;
    });
}

std::shared_ptr<quill::ui::Sprite> Ring(const SkinColours& skin, int lit) {
    constexpr uint32_t size = 600;
    return Round(std::string("wheel_ring_") + skin.name + "_0" + std::to_string(lit + 1), size, [&](float dx, float dy, float r) {
        const float outer = size / 2.0f - 2;
        if (r > outer || r < outer - 46) return kTransparent;
        const float bulbAngle = 360.0f / kBulbs;
        const float angle = Clockwise(dx, dy);
        const int bulb = static_cast<int>(std::lround(angle / bulbAngle)) % kBulbs;
        const float along = (angle - static_cast<float>(bulb) * bulbAngle) * std::numbers::pi_v<float> / 180.0f * (outer - 23);
        const float across = r - (outer - 23);
        if (along * along + across * across < 13.0f * 13.0f) return bulb % 2 == lit ? skin.bulbOn : 0xFF5A5A5Au;
        return skin.ring;
    });
}

std::shared_ptr<quill::ui::Sprite> Disc(const std::string& name, uint32_t size, uint32_t fill) {
    return Round(name, size, [&](float, float, float r) {
        if (r > size / 2.0f - 1) return kTransparent;
        return r > size / 2.0f - 8 ? 0xFFFFFFFFu : fill;
    });
}

// A soft round glow of the skin's lights, fading out to its rim.
std::shared_ptr<quill::ui::Sprite> Glow(const SkinColours& skin) {
    constexpr uint32_t size = 256;
    return Round(std::string("wheel_glow_") + skin.name, size, [&](float, float, float r) {
        const float share = 1.0f - std::fmin(r / (size / 2.0f), 1.0f);
        const auto alpha = static_cast<uint32_t>(share * share * 200.0f);
        return (alpha << 24) | (skin.bulbOn & 0x00FFFFFFu);
    });
}

// A triangle pointing down at the segment under it.
std::shared_ptr<quill::ui::Sprite> Pointer() {
    constexpr uint32_t size = 72;
    return Round("wheel_pointer", size, [](float dx, float dy, float) {
        const float half = (dy + size / 2.0f) / 2.0f;  // narrows to the tip at the bottom
        return std::fabs(dx) <= half && dy < size / 2.0f - 4 ? 0xFFFFFFFFu : kTransparent;
    });
}

// A bright frame round the segment that won.
std::shared_ptr<quill::ui::Sprite> ResultMarker() {
    constexpr uint32_t size = 200;
    return Round("wheel_result_marker", size, [](float dx, float dy, float) {
        const float edge = std::fmax(std::fabs(dx), std::fabs(dy));
        return edge > size / 2.0f - 10 && edge <= size / 2.0f ? 0xFFFFF04Au : kTransparent;
    });
}

}  // namespace

void AddWheelPictures(quill::engine::World& world) {
    auto& assets = world.assets();
    for (const SkinColours& skin : kSkins) {
        assets.Add(Centre(skin));
        assets.Add(Ring(skin, 0));
        assets.Add(Ring(skin, 1));
        assets.Add(Disc(std::string("wheel_spin_enable_") + skin.name, 200, skin.spin));
        assets.Add(Glow(skin));
        assets.Add(quill::audio::AudioClip::Tone(std::string("wheel_bgm_") + skin.name, 2.0f, skin.musicHertz, 8000));
    }
    assets.Add(Disc("wheel_spin_disable", 200, 0xFF6E6E6E));
    assets.Add(Pointer());
    assets.Add(ResultMarker());
}

}  // namespace Quillamor::UIs
