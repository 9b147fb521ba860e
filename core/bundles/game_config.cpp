#include "core/bundles/game_config.h"

#include "core/bundles/bundled_asset_resolver.h"
#include "core/debug/game_log.h"
#include "platform/bundles/json_document.h"
#include "platform/data/json_reader.h"
#include "platform/engine/console.h"

namespace {

using Quillamor::Mgrs::DebugMsgCategory;
using Quillamor::Mgrs::GameLog;

}  // namespace

GameConfig::Sprite GameConfig::getIconByID(std::string_view casinoID) const {
    GameLog(DebugMsgCategory::GameInfo, "Get Casino ID:" + std::string(casinoID));
    for (const CasinoIconData& icon : _casinoIconSprites) {
        // The first entry with the id wins, even if it has no sprite; null therefore means either
        // an unknown id or an entry without one.
        if (icon.casino_id != casinoID) continue;
        const std::string spriteName = icon.casinoSprites != nullptr ? icon.casinoSprites->name() : std::string();
        GameLog(DebugMsgCategory::UI, "Get icon sprite with ID: " + icon.casino_id + ", name: " + spriteName);
        return icon.casinoSprites;
    }
    return nullptr;
}

std::shared_ptr<GameConfig> GameConfig::FromRecord(const Quillamor::Mgrs::BundledRecord& record) {
    auto config = std::make_shared<GameConfig>(record.name());
    Quillamor::Mgrs::BundledAssetResolver assets(record.assets());
    auto sprite = [&assets](const std::string& name) { return assets.Find<quill::ui::Sprite>(name); };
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
    config->_payLinePrefab = assets.Find<quill::engine::Template>(reader.Text("_payLinePrefab"));
    std::string problem;
    if (auto table = assets.Find<quill::bundles::JsonDocument>(reader.Text("_paylineContainerConfig")))
        config->_paylineContainerConfig = PayLineContainerConfig::FromJson(table->name(), table->root(), problem);
    if (problem.empty()) problem = assets.Problem(reader);
    if (problem.empty()) return config;
    quill::engine::Console::Error("Game config '" + record.name() + "' does not fit: " + problem);
    return nullptr;
}
