#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "platform/bundles/file_bytes.h"
#include "platform/bundles/clip_data.h"
#include "platform/bundles/json_document.h"
#include "platform/bundles/sprite_data.h"
#include "platform/engine/console.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "source_folder.h"

using namespace quill::bundles;
using namespace quill::engine;
using nlohmann::json;

namespace {

const std::filesystem::path kBuilt = QUILL_DEMO_BUNDLE_DIR;
const std::filesystem::path kSources = QUILL_DEMO_SOURCE_DIR;

// Every asset name a record field gives, whether the field is one name, a list of names or a
// list of records with name members.
std::vector<std::string> NamesIn(const json& value) {
    std::vector<std::string> names;
    if (value.is_string()) names.push_back(value.get<std::string>());
    if (value.is_structured())
        for (const json& item : value)
            for (std::string& name : NamesIn(item)) names.push_back(std::move(name));
    return names;
}

// The bundle's record named like its file, whose `fields` name assets of `type` in the bundle.
void ExpectRecordResolves(const std::string& bundleName, const std::vector<std::pair<const char*, std::string_view>>& fields) {
    auto bundle = Bundle::Open(kBuilt / bundleName);
    ASSERT_NE(bundle, nullptr);
    auto record = bundle->Load<JsonDocument>(bundleName, asset_types::kJson);
    ASSERT_NE(record, nullptr);
    ConsoleCapture log;
    for (const auto& [field, type] : fields) {
        ASSERT_TRUE(record->root().contains(field)) << field;
        std::vector<std::string> names = NamesIn(record->root()[field]);
        EXPECT_FALSE(names.empty()) << field;
        for (const std::string& name : names) EXPECT_NE(bundle->Load(name, type), nullptr) << field << ": " << name;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

}  // namespace

TEST(DemoBundlesTest, BuiltBundlesAreWhatTheirSourcesPackTo) {
    for (const char* name : {"gameconfig", "golden_quill"}) {
        std::string error;
        auto built = ReadFileBytes(kBuilt / name, 1 << 20, &error);
        ASSERT_TRUE(built) << error;
        EXPECT_EQ(*built, quill::tools::PackFolder(kSources / name).bytes) << name;
    }
}

TEST(DemoBundlesTest, TheGameConfigNamesItsSpritesAndTheCasinoIcons) {
    ExpectRecordResolves("gameconfig", {{"_loginWallpaper", asset_types::kSprite},
                                        {"_lobbyWallpaper", asset_types::kSprite},
                                        {"_adSprites", asset_types::kSprite}});
    auto bundle = Bundle::Open(kBuilt / "gameconfig");
    ASSERT_NE(bundle, nullptr);
    auto record = bundle->Load<JsonDocument>("GameConfig", asset_types::kJson);
    ASSERT_NE(record, nullptr);
    const json& icons = record->root()["_casinoIconSprites"];
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]["casino_id"], "1");
    EXPECT_NE(bundle->Load<SpriteData>(icons[0]["casinoSprites"].get<std::string>(), asset_types::kSprite), nullptr);
}

TEST(DemoBundlesTest, TheCasinoThemeNamesItsSpritesClipsAndScene) {
    ExpectRecordResolves("golden_quill", {{"_slotSprites", asset_types::kSprite},
                                          {"_wildSprites", asset_types::kSprite},
                                          {"_scatterSprites", asset_types::kSprite},
                                          {"_bonusSprites", asset_types::kSprite},
                                          {"_leftBgSprite", asset_types::kSprite},
                                          {"_rightBgSprite", asset_types::kSprite},
                                          {"_midBgSprite", asset_types::kSprite},
                                          {"_scene", asset_types::kTemplate},
                                          {"_bgmClip", asset_types::kClip},
                                          {"_ambientClip", asset_types::kClip}});
}

TEST(DemoBundlesTest, TheThemeSceneBuildsFromTheBundle) {
    auto bundle = Bundle::Open(kBuilt / "golden_quill");
    ASSERT_NE(bundle, nullptr);
    AssetLibrary library;
    ASSERT_TRUE(bundle->LoadAllInto(library));
    World world;
    ConsoleCapture log;
    const auto scene = library.Find<Template>("golden_quill_scene");
    ASSERT_NE(scene, nullptr);
    GameObject* root = TemplateBuilder::Build(world, scene->tree(), nullptr, {.fromBundle = true, .assets = &library});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "GoldenQuillScene");
    ASSERT_NE(root->Find("Background/Right"), nullptr);
    EXPECT_EQ(root->Find("Background/Right")->transform().localPosition.x, 6);
    ASSERT_NE(root->Find("Foreground"), nullptr);
    EXPECT_FALSE(root->Find("Foreground")->activeSelf());
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
    const auto ambience = library.Find<ClipData>("golden_quill_ambience");
    ASSERT_NE(ambience, nullptr);
    EXPECT_GT(ambience->samples().size(), 0u);
}
