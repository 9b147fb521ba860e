#include "core/bundles/game_config.h"

#include "core/debug/game_log.h"
#include "platform/data/json_reader.h"
#include "platform/engine/console.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;

// Resolves sprite names against the bundle's assets; remembers the first name it cannot find.
class SpriteResolver {
public:
    explicit SpriteResolver(const quill::engine::AssetLibrary& assets) : _assets(assets) {}

    GameConfig::Sprite operator()(const std::string& name) {
        if (name.empty()) return nullptr;
        auto sprite = _assets.Find<quill::ui::Sprite>(name);
        if (sprite == nullptr && _missing.empty()) _missing = name;
        return sprite;
    }
    const std::string& missing() const { return _missing; }

private:
    const quill::engine::AssetLibrary& _assets;
    std::string _missing;
};

}  // namespace

GameConfig::Sprite GameConfig::getIconByID(std::string_view casinoID) const {
    GameLog(DebugMsgCategory::GameInfo, "Get Casino ID:" + std::string(casinoID));
    for (const CasinoIconData& icon : _casinoIconSprites) {
        if (icon.casino_id != casinoID) continue;
        const std::string spriteName = icon.casinoSprites != nullptr ? icon.casinoSprites->name() : std::string();
        GameLog(DebugMsgCategory::UI, "Get icon sprite with ID: " + icon.casino_id + ", name: " + spriteName);
        return icon.casinoSprites;
    }
    return nullptr;
}

std::shared_ptr<GameConfig> GameConfig::FromRecord(const Quillamor::Mgrs::BundledRecord& record) {
    auto config = std::make_shared<GameConfig>(record.name());
    SpriteResolver sprite(record.assets());
    quill::data::JsonReader reader(record.root());
    reader.ReadText("_objectName", config->_objectName);
    config->_loginWallpaper = sprite(reader.Text("_loginWallpaper"));
    config->_lobbyWallpaper = sprite(reader.Text("_lobbyWallpaper"));
    std::vector<std::string> ads;
    reader.ReadTexts("_adSprites", ads);
    for (const std::string& name : ads) config->_adSprites.push_back(sprite(name));
    reader.ReadArray("_casinoIconSprites", config->_casinoIconSprites, [&](quill::data::JsonReader& entry, CasinoIconData& icon) {
        entry.ReadText("casino_id", icon.casino_id);
        icon.casinoSprites = sprite(entry.Text("casinoSprites"));
    });
    std::string problem = reader.Ok() ? std::string() : reader.Problem();
    if (problem.empty() && !sprite.missing().empty()) problem = "no sprite '" + sprite.missing() + "' in the bundle";
    if (problem.empty()) return config;
    quill::engine::Console::Error("Game config '" + record.name() + "' does not fit: " + problem);
    return nullptr;
}
