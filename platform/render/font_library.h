#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace quill::render {

// The coverage of a piece of text drawn in one face and size: one byte a pixel, rows top first.
struct GlyphMask {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> coverage;
};

// Which face of the font, at what pixel size.
struct FontFace {
    int32_t pixels = 14;
    bool bold = false;
    bool italic = false;
    friend auto operator<=>(const FontFace&, const FontFace&) = default;
};

// Where the font files are: a regular and a bold face (TrueType). The defaults are the DejaVu
// Sans faces of Debian's fonts-dejavu-core.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

// Text measured and drawn from the font files (SDL_ttf), each face and size opened once. A face
// that cannot be opened is reported once on the console and measures and draws as nothing, so a
// missing font leaves labels blank rather than stopping the game. Drawn pieces are kept, as
// labels draw the same text frame after frame.
class FontLibrary {
public:
    explicit FontLibrary(FontFiles files = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Whether the regular face opens.
    bool usable();
    // Width in pixels of `text` (UTF-8) in the face.
    int32_t Width(const std::string& text, FontFace face);
    // The distance between two lines' baselines.
    int32_t LineHeight(FontFace face);
    const GlyphMask& Draw(const std::string& text, FontFace face);

private:
    _TTF_Font* Open(FontFace face);

    FontFiles _files;
    bool _started = false;
    std::map<FontFace, _TTF_Font*> _fonts;
    std::map<std::string, bool> _reported;
    std::map<std::tuple<FontFace, std::string>, GlyphMask> _drawn;
};

}  // namespace quill::render
