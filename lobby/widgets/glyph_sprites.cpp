#include "lobby/widgets/glyph_sprites.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture.h"

namespace Quillamor::UIs {
namespace {

constexpr int kMaxScale = 16;
constexpr size_t kMaxGlyphSide = 64;

uint32_t Argb(const quill::data::Json& color) {
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; color.is_array() && color.size() == 4 && i < 4; ++i)
        if (color[i].is_number()) channels[i] = std::clamp(color[i].get<float>(), 0.0f, 1.0f);
    auto byte = [](float v) { return static_cast<uint32_t>(v * 255 + 0.5f); };
    return byte(channels[3]) << 24 | byte(channels[0]) << 16 | byte(channels[1]) << 8 | byte(channels[2]);
}

// The glyph's rows, or empty when they are no rows of equal, bounded length.
std::vector<std::string> Rows(const quill::data::Json& glyph) {
    std::vector<std::string> rows;
    if (!glyph.is_array() || glyph.empty() || glyph.size() > kMaxGlyphSide) return {};
    for (const auto& row : glyph) {
        if (!row.is_string()) return {};
        rows.push_back(row.get<std::string>());
        if (rows.back().empty() || rows.back().size() > kMaxGlyphSide || rows.back().size() != rows.front().size()) return {};
    }
    return rows;
}

std::shared_ptr<quill::ui::Sprite> Draw(const std::string& name, const std::vector<std::string>& rows, int scale, uint32_t ink) {
    const auto width = static_cast<uint32_t>(rows.front().size() * scale);
    const auto height = static_cast<uint32_t>(rows.size() * scale);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            if (rows[y / scale][x / scale] == '1') pixels[static_cast<size_t>(y) * width + x] = ink;
    return std::make_shared<quill::ui::Sprite>(name, std::make_shared<quill::ui::Texture>(name, width, height, std::move(pixels)));
}

}  // namespace

int AddGlyphSprites(quill::engine::World& world, std::string_view relativePath) {
    const auto file = quill::storage::DataFolders::Application() / relativePath;
    auto text = quill::storage::ReadTextFile(file);
    auto parsed = text.ok() ? quill::data::ParseJson(text.value(), quill::data::JsonFractions::AsDouble)
                            : quill::data::Result<quill::data::Json>::Fail(text.error());
    if (!parsed.ok() || !parsed.value().is_object() || !parsed.value().contains("glyphs") || !parsed.value()["glyphs"].is_object()) {
        quill::engine::Console::Error("Glyph sprites in " + file.string() + ": " + (parsed.ok() ? "no \"glyphs\" object" : parsed.error()));
        return 0;
    }
    const quill::data::Json& root = parsed.value();
    const int scale = root.contains("scale") && root["scale"].is_number_integer() ? std::clamp(root["scale"].get<int>(), 1, kMaxScale) : 1;
    const uint32_t ink = Argb(root.contains("color") ? root["color"] : quill::data::Json());
    int count = 0;
    for (const auto& [name, glyph] : root["glyphs"].items()) {
        std::vector<std::string> rows = Rows(glyph);
        if (rows.empty()) {
            quill::engine::Console::Error("Glyph '" + name + "' in " + file.string() + ": rows of equal length up to 64 are needed");
            continue;
        }
        world.assets().Add(Draw(name, rows, scale, ink));
        ++count;
    }
    return count;
}

}  // namespace Quillamor::UIs
