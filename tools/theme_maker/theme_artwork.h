#pragma once

#include <string>
#include <vector>

#include "tools/theme_maker/picture.h"
#include "tools/theme_maker/theme_description.h"

namespace quill::tools {

// One drawn sprite of a theme, under its asset name.
struct NamedPicture {
    std::string name;
    Picture picture;
};

// The names the record gives the theme's sprites, kind by kind.
struct ThemeSpriteNames {
    std::vector<std::string> normal;
    struct Special {
        std::string idle;
        std::vector<std::string> frames;
    };
    std::vector<Special> wild, scatter, bonus;
    std::string left, right, mid, foreground, freeSpin, bound1, bound2;
    std::vector<std::string> wheelCentres;
};

inline constexpr int kSpecialFrames = 4;

// Every sprite of the theme: a shape of its colour per plain symbol (with as many pips as its
// number), a star, a ring and a box for the wild, scatter and bonus symbols with a few pulsing
// frames each, the skin's gradients, the free-spin frame and the spin-progress wheel's pictures.
std::vector<NamedPicture> DrawTheme(const ThemeDescription& theme, ThemeSpriteNames& names);

}  // namespace quill::tools
