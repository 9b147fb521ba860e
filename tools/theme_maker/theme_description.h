#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/result.h"
#include "tools/theme_maker/picture.h"

namespace quill::tools {

// What a theme's `theme.json` describes: the symbols the game server deals for its casino and the
// colours and tones the theme's artwork and sound are made from.
//
//   {"title": "GoldenQuill",
//    "symbols": ["1", "2", "3", "w1", "s1", "b1"],
//    "colours": {"normal": [[r,g,b], ...], "wild": [[r,g,b]], "scatter": [...], "bonus": [...]},
//    "skin": {"left": [[top], [bottom]], "right": ..., "mid": ..., "foreground": ... or null,
//             "freeSpin": ...},
//    "music": {"notes": [262, 330, 0, 392], "noteSeconds": 0.25, "repeats": 2},
//    "ambience": {"hertz": 110, "seconds": 1.5},
//    "bonusGame": true,
//    "spinProgressBar": true}
//
// "bonusGame" and "spinProgressBar" are read by the build, which then hands the maker the bonus-game
// and the spin-progress bar templates to carry.
//
// Symbol ids follow the reels' rule: plain numbers 1..n, and "w", "s" or "b" with 1..n; each kind
// must be numbered from 1 without gaps, since the number picks the artwork entry.
struct ThemeDescription {
    struct Gradient {
        Rgba top;
        Rgba bottom;
    };

    std::string name;   // the bundle's and the record's name: the theme folder's name
    std::string title;  // names the scene content's root
    int normalCount = 0, wildCount = 0, scatterCount = 0, bonusCount = 0;
    std::vector<Rgba> normalColours, wildColours, scatterColours, bonusColours;
    Gradient left, right, mid, freeSpin;
    std::optional<Gradient> foreground;
    std::vector<float> notes;
    float noteSeconds = 0.25f;
    int repeats = 1;
    float ambienceHertz = 110;
    float ambienceSeconds = 1;

    static data::Result<ThemeDescription> Read(const std::filesystem::path& themeFolder);
};

}  // namespace quill::tools
