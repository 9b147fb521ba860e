#include "tools/theme_maker/theme_artwork.h"

#include <functional>

namespace quill::tools {

namespace {

constexpr int kSymbolSide = 64;
constexpr Rgba kClear = {0, 0, 0, 0};
constexpr Rgba kPip = {255, 255, 255, 255};
constexpr float kCentre = kSymbolSide / 2.0f;
constexpr float kFramePulse[kSpecialFrames] = {1.0f, 1.08f, 1.16f, 1.08f};

using Draw = std::function<void(Picture&, float scale, Rgba colour)>;

const Draw kPlainShapes[] = {
    [](Picture& p, float s, Rgba c) { p.Disc(kCentre, kCentre - 4, 22 * s, c); },
    [](Picture& p, float s, Rgba c) { p.Diamond(kCentre, kCentre - 4, 24 * s, c); },
    [](Picture& p, float s, Rgba c) { p.Square(kCentre, kCentre - 4, 18 * s, c); },
    [](Picture& p, float s, Rgba c) { p.Triangle(kCentre, kCentre - 2, 24 * s, c); },
    [](Picture& p, float s, Rgba c) { p.Ring(kCentre, kCentre - 4, 22 * s, 12 * s, c); },
};

Rgba Pick(const std::vector<Rgba>& colours, int index) { return colours[static_cast<size_t>(index) % colours.size()]; }

Picture Symbol(const Draw& shape, Rgba colour, float scale, int pips) {
    Picture picture(kSymbolSide, kSymbolSide, kClear);
    shape(picture, scale, Shade(colour, 0.6f));
    shape(picture, scale * 0.8f, colour);
    const float spacing = 6;
    const float first = kCentre - spacing * static_cast<float>(pips - 1) / 2;
    for (int i = 0; i < pips; ++i) picture.Disc(first + spacing * static_cast<float>(i), kSymbolSide - 6, 2.2f, kPip);
    return picture;
}

Picture Gradient(int width, int height, const ThemeDescription::Gradient& colours) {
    Picture picture(width, height, colours.top);
    picture.VerticalGradient(colours.top, colours.bottom);
    return picture;
}

// One kind of special symbol: an idle sprite and its pulsing frames per entry.
void DrawSpecials(const std::string& kind, int count, const std::vector<Rgba>& colours, const Draw& shape,
                  std::vector<NamedPicture>& out, std::vector<ThemeSpriteNames::Special>& names) {
    for (int n = 1; n <= count; ++n) {
        const Rgba colour = Pick(colours, n - 1);
        ThemeSpriteNames::Special& special = names.emplace_back();
        special.idle = kind + "_" + std::to_string(n);
        out.push_back({special.idle, Symbol(shape, colour, 1, n)});
        for (int f = 0; f < kSpecialFrames; ++f) {
            special.frames.push_back(special.idle + "_frame_" + std::to_string(f));
            out.push_back({special.frames.back(), Symbol(shape, Shade(colour, kFramePulse[f]), kFramePulse[f], n)});
        }
    }
}

void DrawSkin(const ThemeDescription& theme, std::vector<NamedPicture>& out, ThemeSpriteNames& names) {
    names.left = "bg_left";
    names.right = "bg_right";
    names.mid = "bg_mid";
    names.freeSpin = "free_spin_frame";
    out.push_back({names.left, Gradient(48, 192, theme.left)});
    out.push_back({names.right, Gradient(48, 192, theme.right)});
    out.push_back({names.mid, Gradient(160, 160, theme.mid)});
    out.push_back({names.freeSpin, Gradient(160, 160, theme.freeSpin)});
    if (theme.foreground) {
        names.foreground = "fg_frame";
        out.push_back({names.foreground, Gradient(160, 32, *theme.foreground)});
    }
}

void DrawWheel(const ThemeDescription& theme, std::vector<NamedPicture>& out, ThemeSpriteNames& names) {
    names.bound1 = "wheel_bound_1";
    names.bound2 = "wheel_bound_2";
    Picture outer(96, 96, kClear), inner(96, 96, kClear);
    outer.Ring(48, 48, 47, 40, Pick(theme.wildColours, 0));
    inner.Ring(48, 48, 38, 32, Pick(theme.scatterColours, 0));
    out.push_back({names.bound1, std::move(outer)});
    out.push_back({names.bound2, std::move(inner)});
    for (int vip = 0; vip < 3; ++vip) {
        names.wheelCentres.push_back("wheel_centre_" + std::to_string(vip));
        Picture centre(48, 48, kClear);
        centre.Star(24, 24, 22, 10, 5 + vip, Pick(theme.normalColours, vip));
        out.push_back({names.wheelCentres.back(), std::move(centre)});
    }
}

}  // namespace

std::vector<NamedPicture> DrawTheme(const ThemeDescription& theme, ThemeSpriteNames& names) {
    std::vector<NamedPicture> out;
    constexpr size_t kShapes = std::size(kPlainShapes);
    for (int n = 1; n <= theme.normalCount; ++n) {
        names.normal.push_back("symbol_" + std::to_string(n));
        const float tint = n <= static_cast<int>(kShapes) ? 1.0f : 1.3f;
        out.push_back({names.normal.back(), Symbol(kPlainShapes[static_cast<size_t>(n - 1) % kShapes],
                                                   Shade(Pick(theme.normalColours, n - 1), tint), 1, n)});
    }
    DrawSpecials("wild", theme.wildCount, theme.wildColours,
                 [](Picture& p, float s, Rgba c) { p.Star(kCentre, kCentre - 4, 26 * s, 11 * s, 5, c); }, out, names.wild);
    DrawSpecials("scatter", theme.scatterCount, theme.scatterColours, [](Picture& p, float s, Rgba c) {
        p.Ring(kCentre, kCentre - 4, 25 * s, 17 * s, c);
        p.Disc(kCentre, kCentre - 4, 9 * s, c);
    }, out, names.scatter);
    DrawSpecials("bonus", theme.bonusCount, theme.bonusColours, [](Picture& p, float s, Rgba c) {
        p.Square(kCentre, kCentre - 4, 20 * s, c);
        p.Square(kCentre, kCentre - 4, 4 * s, Shade(c, 0.5f));
    }, out, names.bonus);
    DrawSkin(theme, out, names);
    DrawWheel(theme, out, names);
    return out;
}

}  // namespace quill::tools
