#include <gtest/gtest.h>

#include "platform/bundles/bundle.h"
#include "platform/bundles/file_bytes.h"
#include "platform/bundles/clip_data.h"
#include "platform/bundles/json_document.h"
#include "platform/bundles/sprite_data.h"
#include "platform/engine/console.h"
#include "source_folder.h"

using namespace quill::bundles;
using namespace quill::engine;
using nlohmann::json;

namespace {

const std::filesystem::path kBuilt = QUILL_DEMO_BUNDLE_DIR;
const std::filesystem::path kSources = QUILL_DEMO_SOURCE_DIR;
const std::filesystem::path kThemeSources = QUILL_DEMO_THEME_SOURCE_DIR;  // the casino themes, as drawn by the build

// Every asset name a record field gives, whether the field is one name, a list of names or a
// list of records with name members.
std::vector<std::string> NamesIn(const json& value) {
    std::vector<std::string> names;
    if (value.is_string()) names.push_back(value.get<std::string>());
    // Iterating an object yields its values, not its keys, and these are searched in turn;
    // numbers, booleans and null add nothing. A record such as {"a": "x", "b": ["y", 3]} gives x
    // and y.
    if (value.is_structured())
        for (const json& item : value)
            for (std::string& name : NamesIn(item)) names.push_back(std::move(name));
    return names;
}

// The bundle's record named like its file, whose `fields` name assets of `type` in the bundle.
void ExpectRecordResolves(const std::string& bundleName, const std::vector<std::pair<const char*, std::string_view>>& fields) {
    // A failed ASSERT leaves this helper but not the test that called it, so a test that goes on
    // must check its own bundle again.
    auto bundle = Bundle::Open(kBuilt / bundleName);
    ASSERT_NE(bundle, nullptr);
    auto record = bundle->Load<JsonDocument>(bundleName, asset_types::kJson);
    ASSERT_NE(record, nullptr);
    // Capturing starts once the record is loaded, so the final check covers the messages logged
    // while its named assets load.
    ConsoleCapture log;
    for (const auto& [field, type] : fields) {
        ASSERT_TRUE(record->root().contains(field)) << field;
        std::vector<std::string> names = NamesIn(record->root()[field]);
        // Without this check an empty list would pass, since the loop below would have nothing to
        // try.
        EXPECT_FALSE(names.empty()) << field;
        for (const std::string& name : names) EXPECT_NE(bundle->Load(name, type), nullptr) << field << ": " << name;
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

}  // namespace

TEST(DemoBundlesTest, BuiltBundlesAreWhatTheirSourcesPackTo) {
    const std::pair<const char*, std::filesystem::path> bundles[] = {
        {"gameconfig", kSources}, {"golden_quill", kThemeSources}, {"silver_lantern", kThemeSources}};
    for (const auto& [name, sources] : bundles) {
        std::string error;
        auto built = ReadFileBytes(kBuilt / name, 1 << 20, &error);
        ASSERT_TRUE(built) << error;
        EXPECT_EQ(*built, quill::tools::PackFolder(sources / name).bytes) << name;
    }
}

TEST(DemoBundlesTest, TheGameConfigNamesItsSpritesAndTheCasinoIcons) {
    ExpectRecordResolves("gameconfig", {{"_loginWallpaper", asset_types::kSprite},
                                        {"_lobbyWallpaper", asset_types::kSprite},
                                        {"_adSprites", asset_types::kSprite}});
    auto bundle = Bundle::Open(kBuilt / "gameconfig");
    ASSERT_NE(bundle, nullptr);
    // The helper asks this bundle for "gameconfig" and this line for "GameConfig"; both spellings
    // have to find a record.
    auto record = bundle->Load<JsonDocument>("GameConfig", asset_types::kJson);
    ASSERT_NE(record, nullptr);
    // These records also hold an id that is text. NamesIn would return it, here "1", and the
    // helper would then look for a sprite of that name, so the icons are checked by hand.
    const json& icons = record->root()["_casinoIconSprites"];
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]["casino_id"], "1");
    EXPECT_NE(bundle->Load<SpriteData>(icons[0]["casinoSprites"].get<std::string>(), asset_types::kSprite), nullptr);
}

TEST(DemoBundlesTest, TheCasinoThemesNameTheirSpritesClipsAndScene) {
    for (const char* theme : {"golden_quill", "silver_lantern"})
        ExpectRecordResolves(theme, {{"_slotSprites", asset_types::kSprite},
                                     {"_wildSprites", asset_types::kSprite},
                                     {"_scatterSprites", asset_types::kSprite},
                                     {"_bonusSprites", asset_types::kSprite},
                                     {"_leftBgSprite", asset_types::kSprite},
                                     {"_rightBgSprite", asset_types::kSprite},
                                     {"_midBgSprite", asset_types::kSprite},
                                     {"_scene", asset_types::kTemplate},
                                     {"_bgmClip", asset_types::kClip},
                                     {"_ambientClip", asset_types::kClip},
                                     {"bound_1", asset_types::kSprite},
                                     {"bound_2", asset_types::kSprite},
                                     {"rotateContentList", asset_types::kSprite}});
}

// Drawn PNG sprites and sampled clips, each theme bundle small enough to download at once.
TEST(DemoBundlesTest, TheCasinoThemesCarryPicturesAndTones) {
    for (const char* theme : {"golden_quill", "silver_lantern"}) {
        auto bundle = Bundle::Open(kBuilt / theme);
        ASSERT_NE(bundle, nullptr);
        EXPECT_LT(std::filesystem::file_size(kBuilt / theme), 200u * 1024) << theme;
        auto symbol = bundle->Load<SpriteData>("symbol_1", asset_types::kSprite);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->format(), PixelFormat::Png);
        EXPECT_EQ(symbol->width(), 64u);
        for (const std::string& clip : {std::string(theme) + "_bgm", std::string(theme) + "_ambience"}) {
            auto sound = bundle->Load<ClipData>(clip, asset_types::kClip);
            ASSERT_NE(sound, nullptr) << clip;
            EXPECT_GT(sound->samples().size(), 0u) << clip;
            EXPECT_EQ(sound->sampleRate(), 8000u);
        }
    }
}
