#pragma once

#include <string_view>

namespace quill::engine {
class World;
}

namespace Quillamor::UIs {

// Registers in the world's assets the sprites drawn in a glyph file of the content folder
// (`relativePath` below it): {"scale": 4, "color": [r, g, b, a], "glyphs": {"<sprite name>":
// ["01110", "10001", ...], ...}}, each glyph rows of equal length from the top, "1" a pixel of
// the colour, anything else transparent, every pixel `scale` pixels wide. Glyphs that do not fit
// are left out with an error on the console; the count registered.
int AddGlyphSprites(quill::engine::World& world, std::string_view relativePath);

}  // namespace Quillamor::UIs
