#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/bundles/bundled_record.h"
#include "core/debug/debug_mgr.h"
#include "platform/audio/audio_clip.h"
#include "platform/bundles/json_document.h"
#include "platform/data/json.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/files.h"
#include "platform/ui/ui_components.h"
#include "slot_room/popups/event_ui_popup_bonus_game_pick_reward_option_btn.h"
#include "slot_room/popups/register_slot_room_popups.h"
#include "slot_room/popups/ui_popup_bonus_game.h"
#include "slot_room/scene/register_slot_scene_components.h"
#include "slot_room/spin_progress/spin_progress_content.h"
#include "slot_room/spin_progress/ui_in_game_room_spin_progress_base_progress_bar_handler.h"
#include "slot_room/scene/slot_scene_mgr.h"
#include "slot_room/theme/scene_slot_config.h"
#include "slot_room/theme/symbol_icon.h"

namespace {

using quill::engine::ConsoleCapture;
using Kind = SymbolIcon::Kind;

const std::filesystem::path kBundles = QUILL_DEMO_BUNDLE_DIR;
const std::filesystem::path kSeed = QUILL_DEVSERVER_SEED_DIR;

std::shared_ptr<SceneSlotConfig> DemoTheme(const std::string& bundle) {
    auto record = Quillamor::Mgrs::BundledRecord::Load(kBundles / bundle, bundle);
    return record != nullptr ? SceneSlotConfig::FromRecord(*record) : nullptr;
}

nlohmann::json Seed(const char* file) {
    auto text = quill::storage::ReadTextFile(kSeed / file);
    EXPECT_TRUE(text.ok()) << text.error();
    auto json = quill::data::ParseJson(text.ok() ? text.value() : "{}");
    EXPECT_TRUE(json.ok()) << json.error();
    return json.ok() ? json.value() : nlohmann::json::object();
}

struct IconCase {
    const char* name;
    Kind kind;
    int32_t number;
    const char* slotID;
};

// The reels' rule: "s" before "w" before "b", the number from what is left, a plain name whole.
TEST(SymbolIconTest, NamesReadByTheReelsRule) {
    const IconCase cases[] = {
        {"w1", Kind::Wild, 1, "1"},     {"W2", Kind::Wild, 2, "2"},       {"s1", Kind::Scatter, 1, "1"},
        {"b3", Kind::Bonus, 3, "3"},    {"7", Kind::Normal, 7, "7"},      {"12", Kind::Normal, 12, "12"},
        {"sw1", Kind::Scatter, 0, "w1"}, {"bs2", Kind::Scatter, 0, "b2"}, {"w", Kind::Wild, 0, ""},
        {"x9", Kind::Normal, 0, "x9"},  {"", Kind::Normal, 0, ""},
    };
    for (const IconCase& c : cases) {
        const SymbolIcon icon = SymbolIcon::Read(c.name);
        EXPECT_EQ(icon.kind, c.kind) << c.name;
        EXPECT_EQ(icon.number, c.number) << c.name;
        EXPECT_EQ(icon.slotID, c.slotID) << c.name;
    }
}

// Every symbol the stand-in server deals in each casino shows its own artwork in the casino's
// theme, so the reels of a served result show real symbols; a symbol the theme lacks shows
// nothing and is logged.
TEST(ThemeRecordTest, EveryServedSymbolHasItsArtworkInItsCasinosTheme) {
    const nlohmann::json slots = Seed("slots.json");
    const nlohmann::json casinos = Seed("casinos.json");
    ASSERT_EQ(casinos.size(), 2u);
    quill::engine::World world;  // its log takes the warnings
    world.CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    std::vector<std::string> bundles;
    for (const nlohmann::json& casino : casinos) {
        const std::string bundle = casino.at("assetBundleName");
        bundles.push_back(bundle);
        SCOPED_TRACE(bundle);
        auto theme = DemoTheme(bundle);
        ASSERT_NE(theme, nullptr);
        const nlohmann::json& symbols = slots.at("casinos").at(casino.at("casinoId").get<std::string>()).at("symbols");
        std::vector<std::shared_ptr<quill::ui::Sprite>> shown;
        ConsoleCapture log;
        for (const nlohmann::json& symbol : symbols) {
            const std::string id = symbol.at("id");
            auto sprite = theme->IconSprite(id);
            ASSERT_NE(sprite, nullptr) << id;
            EXPECT_EQ(std::count(shown.begin(), shown.end(), sprite), 0) << id << " shares its artwork";
            shown.push_back(sprite);
        }
        EXPECT_TRUE(log.Lines().empty()) << log.Text();
        EXPECT_EQ(theme->IconSprite("w9"), nullptr);
        EXPECT_EQ(theme->IconSprite("0"), nullptr);
        EXPECT_TRUE(log.Contains("has no sprite for the icon 'w9'")) << log.Text();
    }
    EXPECT_NE(bundles[0], bundles[1]) << "each casino has a theme of its own";
}

// A theme with one wild shows that wild's idle sprite for "w1" and animates with its frames; each
// special kind's frames are separate sprites from its idle one, and the clips keep their samples.
TEST(ThemeRecordTest, TheRecordCarriesFramesSkinWheelAndSound) {
    auto theme = DemoTheme("golden_quill");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->_objectName, "SceneSlotConfig");
    ASSERT_EQ(theme->_wildSprites.size(), 1u);
    EXPECT_EQ(theme->IconSprite("w1"), theme->_wildSprites[0]._idleSprite);
    EXPECT_EQ(theme->_wildSprites[0]._animatedSprites.size(), 4u);
    for (const auto* kind : {&theme->_wildSprites, &theme->_scatterSprites, &theme->_bonusSprites})
        for (const SpriteFrame& frame : *kind)
            for (const auto& sprite : frame._animatedSprites) EXPECT_NE(sprite, nullptr);
    EXPECT_EQ(theme->_slotSprites[0]->size().x, 64);
    for (const auto& sprite : {theme->_leftBgSprite, theme->_rightBgSprite, theme->_midBgSprite, theme->_foregroundSprite,
                               theme->bound_1, theme->bound_2})
        EXPECT_NE(sprite, nullptr);
    EXPECT_EQ(theme->rotateContentList.size(), 3u);
    ASSERT_NE(theme->_bgmClip, nullptr);
    EXPECT_GT(theme->_bgmClip->length(), 1.0f);
    EXPECT_FALSE(theme->_bgmClip->samples().empty());
    EXPECT_EQ(theme->_bgmClip->frequency(), 8000);
    ASSERT_NE(theme->_scene, nullptr);
    EXPECT_EQ(theme->_scene->origin(), quill::engine::Template::Origin::Bundle);
    EXPECT_EQ(DemoTheme("silver_lantern")->_foregroundSprite, nullptr);
    EXPECT_EQ(DemoTheme("silver_lantern")->_wildSprites.size(), 2u);
}

// A record that names an asset its bundle lacks, or names one of another kind, does not fit: no
// theme, and the error says which name.
TEST(ThemeRecordTest, ARecordNamingWhatTheBundleLacksDoesNotFit) {
    auto record = Quillamor::Mgrs::BundledRecord::Load(kBundles / "golden_quill", "golden_quill");
    ASSERT_NE(record, nullptr);
    for (const auto& [member, name] : std::vector<std::pair<const char*, const char*>>{
             {"_midBgSprite", "no_such_sprite"}, {"_scene", "symbol_1"}, {"_bgmClip", "golden_quill_scene"}}) {
        nlohmann::json root = record->root();
        root[member] = name;
        const Quillamor::Mgrs::BundledRecord changed(std::make_shared<quill::bundles::JsonDocument>("golden_quill", root),
                                                     record->assets());
        ConsoleCapture log;
        EXPECT_EQ(SceneSlotConfig::FromRecord(changed), nullptr) << member;
        EXPECT_TRUE(log.Contains(std::string("no asset '") + name + "'")) << log.Text();
    }
    nlohmann::json root = record->root();
    root["_slotSprites"] = "symbol_1";
    ConsoleCapture log;
    EXPECT_EQ(SceneSlotConfig::FromRecord({std::make_shared<quill::bundles::JsonDocument>("golden_quill", root), record->assets()}),
              nullptr);
    EXPECT_TRUE(log.Contains("_slotSprites")) << log.Text();
}

// The theme's scene content builds from its bundle with the components a bundle may carry, and
// its scene manager holds the bundle's own record.
TEST(ThemeRecordTest, TheThemeSceneBuildsFromTheBundle) {
    for (const char* bundle : {"golden_quill", "silver_lantern"}) {
        auto theme = DemoTheme(bundle);
        ASSERT_NE(theme, nullptr);
        quill::engine::World world;
        quill::ui::RegisterComponents(world.registry());
        Quillamor::UIs::RegisterSlotSceneComponents(world);
        quill::engine::AssetLibrary assets = theme->assets();
        assets.Add(theme);
        ConsoleCapture log;
        auto* root = quill::engine::TemplateBuilder::Build(world, theme->_scene->tree(), nullptr, {.fromBundle = true, .assets = &assets});
        ASSERT_NE(root, nullptr);
        auto* manager = root->GetComponent<Quillamor::Mgrs::SlotSceneMgr>();
        ASSERT_NE(manager, nullptr) << bundle;
        EXPECT_EQ(manager->_slotSceneConfig, theme);
        ASSERT_TRUE(manager->_changeSkinHandler);
        EXPECT_EQ(manager->_changeSkinHandler->_leftBgImgs.size(), 1u);
        ASSERT_TRUE(manager->_freeSpinEffectHandler);
        EXPECT_EQ(manager->_freeSpinEffectHandler->_freeSpinEffects.size(), 2u);
        EXPECT_FALSE(root->Find("Foreground")->activeSelf());
        EXPECT_TRUE(log.Lines().empty()) << log.Text();
    }
}

// The golden quill, the demo theme whose record names a template in `member`, once the silver
// lantern is seen to name none; null (a failure noted) otherwise.
using ThemePrefab = SceneSlotConfig::Prefab SceneSlotConfig::*;
std::shared_ptr<SceneSlotConfig> GoldenQuillAlone(ThemePrefab member) {
    auto without = DemoTheme("silver_lantern");
    EXPECT_TRUE(without != nullptr && (*without).*member == nullptr);
    auto theme = DemoTheme("golden_quill");
    EXPECT_TRUE(theme != nullptr && (*theme).*member != nullptr);
    return theme != nullptr && (*theme).*member != nullptr ? theme : nullptr;
}

// That template built as the room builds it: from the bundle, with the bundle's assets.
quill::engine::GameObject* BuildFromBundle(quill::engine::World& world, const SceneSlotConfig& theme, ThemePrefab member) {
    quill::engine::AssetLibrary assets = theme.assets();
    return quill::engine::TemplateBuilder::Build(world, (theme.*member)->tree(), nullptr, {.fromBundle = true, .assets = &assets});
}

// The golden quill's bundle carries its bonus game, which builds from the bundle with its clock and
// the pick boxes of both layouts; the silver lantern has none.
TEST(ThemeRecordTest, TheBonusGameBuildsFromTheBundleOfTheThemeThatHasOne) {
    auto theme = GoldenQuillAlone(&SceneSlotConfig::_uiBonusGamePrefab);
    ASSERT_NE(theme, nullptr);
    quill::engine::World world;
    quill::ui::RegisterComponents(world.registry());
    Quillamor::UIs::RegisterSlotRoomPopupComponents(world);
    ConsoleCapture log;
    auto* root = BuildFromBundle(world, *theme, &SceneSlotConfig::_uiBonusGamePrefab);
    ASSERT_NE(root, nullptr) << log.Text();
    auto* game = root->GetComponent<Quillamor::UIs::UIPopupBonusGame>();
    ASSERT_NE(game, nullptr) << log.Text();
    EXPECT_TRUE(game->_timerHandler);
    EXPECT_EQ(root->GetComponentsInChildren<Quillamor::Events::EventUIPopupBonusGame_PickRewardOptionBtn>(true).size(), 15u);
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

// The golden quill's bundle carries its spin-progress bar, which builds from the bundle with its
// eight feature handlers, its full-bar effect and its place; the silver lantern has none.
TEST(ThemeRecordTest, TheSpinProgressBarBuildsFromTheBundleOfTheThemeThatHasOne) {
    auto theme = GoldenQuillAlone(&SceneSlotConfig::_uiProgressBarHandlerPrefab);
    ASSERT_NE(theme, nullptr);
    quill::engine::World world;
    quill::ui::RegisterComponents(world.registry());
    Quillamor::Mgrs::RegisterSpinProgressComponents(world);
    Quillamor::Mgrs::UIMgr_UIViewHandler::UIContainer container;
    ConsoleCapture log;
    Quillamor::Mgrs::BuildSpinProgressPanel(world, nullptr, container);  // the effect the bar names
    ASSERT_TRUE(container._inGameRoomSpinProgressUI) << log.Text();
    auto* root = BuildFromBundle(world, *theme, &SceneSlotConfig::_uiProgressBarHandlerPrefab);
    ASSERT_NE(root, nullptr) << log.Text();
    auto* bar = root->GetComponent<Quillamor::UIs::UIInGameRoomSpinProgress_BaseProgressBarHandler>();
    ASSERT_NE(bar, nullptr) << log.Text();
    EXPECT_EQ(bar->_progressbarFeatureHandler.size(), 8u);
    for (const auto& handler : bar->_progressbarFeatureHandler) EXPECT_TRUE(handler);
    ASSERT_EQ(bar->progressBarFullFxList.size(), 1u);
    EXPECT_NE(bar->progressBarFullFxList[0], nullptr);
    EXPECT_TRUE(bar->fullFxPos);
    EXPECT_TRUE(log.Lines().empty()) << log.Text();
}

}  // namespace
