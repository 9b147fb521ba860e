#include "platform/render/font_library.h"

#include <SDL2/SDL_ttf.h>

#include "platform/engine/console.h"

namespace quill::render {
namespace {

// Drawn pieces kept before the store starts again; a screen shows far fewer.
constexpr size_t kMaxDrawnPieces = 4096;
const GlyphMask kNothing;

}  // namespace

FontLibrary::FontLibrary(FontFiles files) : _files(std::move(files)) {
    _started = TTF_Init() == 0;
    if (!_started) engine::Console::Error(std::string("Fonts unavailable: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [face, font] : _fonts)
        if (font != nullptr) TTF_CloseFont(font);
    if (_started) TTF_Quit();
}

_TTF_Font* FontLibrary::Open(FontFace face) {
    if (!_started) return nullptr;
    auto found = _fonts.find(face);
    if (found != _fonts.end()) return found->second;
    const std::string& path = face.bold ? _files.bold : _files.regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), face.pixels > 0 ? face.pixels : 1);
    if (font == nullptr && !_reported[path]) {
        _reported[path] = true;
        engine::Console::Error("Font '" + path + "' does not open: " + TTF_GetError() + "; its labels stay blank");
    }
    if (font != nullptr && face.italic) TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    _fonts[face] = font;
    return font;
}

bool FontLibrary::usable() { return Open({}) != nullptr; }

int32_t FontLibrary::Width(const std::string& text, FontFace face) {
    TTF_Font* font = Open(face);
    int width = 0, height = 0;
    if (font == nullptr || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

int32_t FontLibrary::LineHeight(FontFace face) {
    TTF_Font* font = Open(face);
    return font != nullptr ? TTF_FontLineSkip(font) : face.pixels;
}

const GlyphMask& FontLibrary::Draw(const std::string& text, FontFace face) {
    auto key = std::make_tuple(face, text);
    if (auto kept = _drawn.find(key); kept != _drawn.end()) return kept->second;
    TTF_Font* font = Open(face);
    if (font == nullptr || text.empty()) return kNothing;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) return kNothing;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (argb == nullptr) return kNothing;
    GlyphMask mask{argb->w, argb->h, std::vector<uint8_t>(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h))};
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x) mask.coverage[static_cast<size_t>(y) * static_cast<size_t>(argb->w) + static_cast<size_t>(x)] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    if (_drawn.size() >= kMaxDrawnPieces) _drawn.clear();
    return _drawn.emplace(std::move(key), std::move(mask)).first->second;
}

}  // namespace quill::render
