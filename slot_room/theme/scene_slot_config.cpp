#include "slot_room/theme/scene_slot_config.h"

#include "core/bundles/bundled_asset_resolver.h"
#include "core/bundles/bundled_record.h"
#include "core/debug/game_log.h"
#include "platform/data/json_reader.h"
#include "platform/engine/console.h"
#include "slot_room/theme/playable_assets.h"
#include "slot_room/theme/symbol_icon.h"

namespace {

using Quillamor::Mgrs::BundledAssetResolver;
using quill::data::JsonReader;
using Sprite = SceneSlotConfig::Sprite;

// Entry `number` - 1, or null outside the list.
template <class T>
const T* Numbered(const std::vector<T>& list, int32_t number) {
    return number >= 1 && static_cast<size_t>(number) <= list.size() ? &list[static_cast<size_t>(number) - 1] : nullptr;
}

Sprite IdleSprite(const std::vector<SpriteFrame>& list, int32_t number) {
    const SpriteFrame* frame = Numbered(list, number);
    return frame != nullptr ? frame->_idleSprite : nullptr;
}

// Reads the records and names of one theme record against its bundle's assets.
class ThemeReader {
public:
    ThemeReader(const nlohmann::json& root, const quill::engine::AssetLibrary& assets) : _reader(root), _assets(assets) {}

    Sprite SpriteNamed(std::string_view member) { return _assets.Find<quill::ui::Sprite>(_reader.Text(member)); }
    template <class T>
    std::shared_ptr<T> Named(std::string_view member) {
        return _assets.Find<T>(_reader.Text(member));
    }
    std::vector<Sprite> Sprites(std::string_view member) { return SpriteList(_reader, member); }
    std::vector<SpriteFrame> Frames(std::string_view member) {
        std::vector<SpriteFrame> frames;
        _reader.ReadArray(member, frames, [this](JsonReader& entry, SpriteFrame& frame) {
            frame._idleSprite = _assets.Find<quill::ui::Sprite>(entry.Text("_idleSprite"));
            frame._animatedSprites = SpriteList(entry, "_animatedSprites");
        });
        return frames;
    }
    void Text(std::string_view member, std::string& field) { _reader.ReadText(member, field); }
    std::string Problem() const { return _assets.Problem(_reader); }

private:
    std::vector<Sprite> SpriteList(JsonReader& reader, std::string_view member) {
        std::vector<std::string> names;
        reader.ReadTexts(member, names);
        std::vector<Sprite> sprites;
        for (const std::string& name : names) sprites.push_back(_assets.Find<quill::ui::Sprite>(name));
        return sprites;
    }

    JsonReader _reader;
    BundledAssetResolver _assets;
};

}  // namespace

Sprite SceneSlotConfig::IconSprite(std::string_view iconName) const {
    const SymbolIcon icon = SymbolIcon::Read(iconName);
    Sprite sprite;
    switch (icon.kind) {
        case SymbolIcon::Kind::Scatter: sprite = IdleSprite(_scatterSprites, icon.number); break;
        case SymbolIcon::Kind::Wild: sprite = IdleSprite(_wildSprites, icon.number); break;
        case SymbolIcon::Kind::Bonus: sprite = IdleSprite(_bonusSprites, icon.number); break;
        case SymbolIcon::Kind::Normal: {
            const Sprite* normal = Numbered(_slotSprites, icon.number);
            sprite = normal != nullptr ? *normal : nullptr;
            break;
        }
    }
    if (sprite == nullptr)
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::GameSystem,
                                        "The theme '" + name() + "' has no sprite for the icon '" + std::string(iconName) + "'");
    return sprite;
}

std::shared_ptr<SceneSlotConfig> SceneSlotConfig::FromRecord(const Quillamor::Mgrs::BundledRecord& record) {
    auto config = std::make_shared<SceneSlotConfig>(record.name());
    config->_assets = Quillamor::Mgrs::PlayableAssets(record.assets());
    config->_assets.Remove(record.name());
    ThemeReader theme(record.root(), config->_assets);
    theme.Text("_objectName", config->_objectName);
    config->_slotSprites = theme.Sprites("_slotSprites");
    config->_wildSprites = theme.Frames("_wildSprites");
    config->_scatterSprites = theme.Frames("_scatterSprites");
    config->_bonusSprites = theme.Frames("_bonusSprites");
    config->_leftBgSprite = theme.SpriteNamed("_leftBgSprite");
    config->_rightBgSprite = theme.SpriteNamed("_rightBgSprite");
    config->_midBgSprite = theme.SpriteNamed("_midBgSprite");
    config->_foregroundSprite = theme.SpriteNamed("_foregroundSprite");
    config->_uiProgressBarHandlerPrefab = theme.Named<quill::engine::Template>("_uiProgressBarHandlerPrefab");
    config->_uiBonusGamePrefab = theme.Named<quill::engine::Template>("_uiBonusGamePrefab");
    config->_scene = theme.Named<quill::engine::Template>("_scene");
    config->_bgmClip = theme.Named<quill::audio::AudioClip>("_bgmClip");
    config->_ambientClip = theme.Named<quill::audio::AudioClip>("_ambientClip");
    config->bound_1 = theme.SpriteNamed("bound_1");
    config->bound_2 = theme.SpriteNamed("bound_2");
    config->rotateContentList = theme.Sprites("rotateContentList");
    const std::string problem = theme.Problem();
    if (problem.empty()) return config;
    quill::engine::Console::Error("Theme '" + record.name() + "' does not fit: " + problem);
    return nullptr;
}
