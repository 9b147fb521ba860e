// The casino theme record (SceneSlotConfig::FromRecord) over a bundle's assets: the text is
// parsed as a bundled JSON record is, read against a small bundle of sprites, clips and a theme
// scene, and a theme that fits has its symbol artwork asked for by every name the input gives
// after a newline, the way the reels ask for each landed symbol; its scene content builds in a
// world with the theme's component types.
#include <algorithm>
#include <memory>
#include <string>

#include "core/bundles/bundled_record.h"
#include "fuzz/fuzz_support.h"
#include "platform/bundles/clip_data.h"
#include "platform/bundles/json_document.h"
#include "platform/bundles/sprite_data.h"
#include "platform/data/json.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_components.h"
#include "slot_room/scene/register_slot_scene_components.h"
#include "slot_room/theme/scene_slot_config.h"

namespace quill::fuzz {
namespace {

engine::AssetLibrary SmallBundle() {
    engine::AssetLibrary assets;
    for (const char* name : {"symbol_1", "symbol_2", "wild_1", "scatter_1", "bonus_1", "bg"})
        assets.Add(std::make_shared<bundles::SpriteData>(name, 1, 1, bundles::PixelFormat::Rgba8, std::vector<uint8_t>(4, 255)));
    assets.Add(std::make_shared<bundles::ClipData>("bgm", 1.0f, 0, 0, std::vector<int16_t>{}));
    assets.Add(std::make_shared<bundles::ClipData>("ambience", 0.001f, 8000, 1, std::vector<int16_t>(8, 100)));
    const char* scene = R"({"name":"Theme","components":[{"type":"SlotSceneMgr","fields":{"_slotSceneConfig":"theme",
        "_changeSkinHandler":"@SlotSceneMgr_ChangeSkinHandler"}},{"type":"SlotSceneMgr_ChangeSkinHandler",
        "fields":{"_leftBgImgs":["Left@Image"]}}],"children":[{"name":"Left","components":[{"type":"Image","fields":{"sprite":"bg"}}]}]})";
    std::shared_ptr<engine::Template> parsed = engine::Template::Parse("scene", scene, nullptr);
    Require(parsed != nullptr, "the small bundle's scene parses");
    assets.Add(parsed);
    return assets;
}

bool Shows(const SceneSlotConfig& theme, const SceneSlotConfig::Sprite& sprite) {
    if (std::find(theme._slotSprites.begin(), theme._slotSprites.end(), sprite) != theme._slotSprites.end()) return true;
    for (const auto* kind : {&theme._wildSprites, &theme._scatterSprites, &theme._bonusSprites})
        for (const SpriteFrame& frame : *kind)
            if (frame._idleSprite == sprite) return true;
    return false;
}

void AskForSymbols(const SceneSlotConfig& theme, const std::vector<std::string_view>& names) {
    for (std::string_view name : names) {
        const SceneSlotConfig::Sprite sprite = theme.IconSprite(name);
        Require(sprite == nullptr || Shows(theme, sprite), "a symbol's artwork is one of the theme's own sprites");
    }
}

void BuildScene(const std::shared_ptr<SceneSlotConfig>& theme) {
    if (theme->_scene == nullptr) return;
    engine::World world;
    ui::RegisterComponents(world.registry());
    Quillamor::UIs::RegisterSlotSceneComponents(world);
    engine::AssetLibrary assets = theme->assets();
    assets.Add(theme);
    engine::GameObject* root = engine::TemplateBuilder::Build(world, theme->_scene->tree(), nullptr, {.fromBundle = true, .assets = &assets});
    if (root != nullptr) world.Step(1.0f / 60);
}

}  // namespace
}  // namespace quill::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quill;
    static const engine::AssetLibrary kBundle = fuzz::SmallBundle();
    const std::vector<std::string_view> parts = fuzz::Split(fuzz::Text(data, size), '\n');
    auto json = data::ParseJson(parts.front(), data::JsonFractions::AsDouble);
    if (!json.ok()) return 0;
    const Quillamor::Mgrs::BundledRecord record(std::make_shared<bundles::JsonDocument>("theme", std::move(json).value()), kBundle);
    std::shared_ptr<SceneSlotConfig> theme = SceneSlotConfig::FromRecord(record);
    if (theme == nullptr) return 0;
    fuzz::AskForSymbols(*theme, {parts.begin() + 1, parts.end()});
    fuzz::BuildScene(theme);
    return 0;
}
