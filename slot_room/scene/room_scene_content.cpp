#include "slot_room/scene/room_scene_content.h"

#include <string>

#include "core/bundles/bundled_record.h"
#include "core/popups/content_template.h"
#include "platform/bundles/json_document.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "slot_room/scene/register_slot_scene_components.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::Mgrs {

namespace {

constexpr std::string_view kFallbackTheme = "fallback_theme";
constexpr std::string_view kFallbackThemeScene = "fallback_theme_scene";

std::shared_ptr<quill::bundles::JsonDocument> ReadRecord(std::string_view name, const std::string& relativePath) {
    const auto file = quill::storage::DataFolders::Application() / relativePath;
    auto text = quill::storage::ReadTextFile(file);
    if (!text.ok()) {
        quill::engine::Console::Error("Record '" + std::string(name) + "': " + text.error());
        return nullptr;
    }
    auto json = quill::data::ParseJson(text.value(), quill::data::JsonFractions::AsDouble);
    if (!json.ok()) {
        quill::engine::Console::Error("Record '" + std::string(name) + "' in " + file.string() + ": " + json.error());
        return nullptr;
    }
    return std::make_shared<quill::bundles::JsonDocument>(std::string(name), std::move(json).value());
}

bool LoadFallbackTheme(quill::engine::World& world) {
    auto scene = LoadContentTemplate(world, kFallbackThemeScene, "scenes/fallback_theme_scene.template.json");
    auto record = ReadRecord(kFallbackTheme, "scenes/fallback_theme.json");
    if (scene == nullptr || record == nullptr) return false;
    quill::engine::AssetLibrary assets;
    assets.Add(scene);
    auto theme = SceneSlotConfig::FromRecord(BundledRecord(record, std::move(assets)));
    if (theme == nullptr) return false;
    world.assets().Add(theme);
    return true;
}

}  // namespace

bool LoadRoomSceneContent(quill::engine::World& world) {
    Quillamor::UIs::RegisterSlotSceneComponents(world);
    if (!LoadFallbackTheme(world)) return false;
    return LoadContentTemplate(world, kRoomSceneName, "scenes/scene_InGame.template.json") != nullptr;
}

}  // namespace Quillamor::Mgrs
