#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"
#include "tools/bundle_packer/folder_packer.h"
#include "tools/theme_maker/theme_description.h"
#include "tools/theme_maker/theme_folder.h"

namespace {

using nlohmann::json;
using quill::tools::ThemeDescription;

json Description() {
    return json::parse(R"({
      "title": "Test", "symbols": ["1", "2", "w1", "w2", "s1", "b1"],
      "colours": {"normal": [[200, 10, 10]], "wild": [[250, 250, 0]], "scatter": [[0, 0, 250]], "bonus": [[0, 250, 0]]},
      "skin": {"left": [[1, 2, 3], [4, 5, 6]], "right": [[1, 2, 3], [4, 5, 6]], "mid": [[9, 9, 9], [0, 0, 0]],
               "foreground": null, "freeSpin": [[255, 255, 255], [0, 0, 0]]},
      "music": {"notes": [440, 0, 660], "noteSeconds": 0.1, "repeats": 1},
      "ambience": {"hertz": 100, "seconds": 0.2}})");
}

class ThemeMakerTest : public ::testing::Test {
protected:
    quill::testing::TempFolder folder;

    std::filesystem::path Theme(const json& description, const char* name = "test_theme") {
        const auto theme = folder.Path() / "themes" / name;
        std::filesystem::create_directories(theme);
        EXPECT_TRUE(quill::storage::WriteFileAtomic(theme / "theme.json", description.dump()).ok());
        return theme;
    }
};

// A description gives a folder the packer takes whole; the same description gives the same bundle.
TEST_F(ThemeMakerTest, ADescriptionDrawsAFolderThatPacksTheSameEachTime) {
    auto description = ThemeDescription::Read(Theme(Description()));
    ASSERT_TRUE(description.ok()) << description.error();
    EXPECT_EQ(description.value().name, "test_theme");
    EXPECT_EQ(description.value().normalCount, 2);
    EXPECT_EQ(description.value().wildCount, 2);
    EXPECT_FALSE(description.value().foreground.has_value());
    std::vector<std::vector<uint8_t>> packed;
    for (const char* out : {"first", "second"}) {
        ASSERT_EQ(quill::tools::WriteThemeFolder(description.value(), folder.Path() / out), std::nullopt);
        quill::tools::PackResult bundle = quill::tools::PackFolder(folder.Path() / out);
        ASSERT_FALSE(bundle.bytes.empty()) << bundle.error;
        packed.push_back(bundle.bytes);
    }
    EXPECT_EQ(packed[0], packed[1]);
    auto record = quill::storage::ReadTextFile(folder.Path() / "first" / "test_theme.json");
    ASSERT_TRUE(record.ok());
    const json theme = json::parse(record.value());
    EXPECT_EQ(theme["_slotSprites"], json({"symbol_1", "symbol_2"}));
    EXPECT_EQ(theme["_wildSprites"][1]["_idleSprite"], "wild_2");
    EXPECT_EQ(theme["_wildSprites"][1]["_animatedSprites"].size(), 4u);
    EXPECT_TRUE(theme["_foregroundSprite"].is_null());
    EXPECT_EQ(theme["_scene"], "test_theme_scene");
    EXPECT_TRUE(theme["_uiBonusGamePrefab"].is_null());
    EXPECT_TRUE(theme["_uiProgressBarHandlerPrefab"].is_null());
}

// Given a bonus-game template, the folder carries it as the theme's bonus game and the record names
// it; a template that is not there stops the maker with the file's name.
TEST_F(ThemeMakerTest, ABonusGameTemplateTravelsWithTheTheme) {
    auto description = ThemeDescription::Read(Theme(Description()));
    ASSERT_TRUE(description.ok()) << description.error();
    const auto bonusGame = folder.Path() / "bonus.template.json";
    const std::string layout = R"({"name": "BonusGame"})";
    ASSERT_TRUE(quill::storage::WriteFileAtomic(bonusGame, layout).ok());
    ASSERT_EQ(quill::tools::WriteThemeFolder(description.value(), folder.Path() / "out", bonusGame), std::nullopt);
    EXPECT_FALSE(quill::tools::PackFolder(folder.Path() / "out").bytes.empty());
    const json theme = json::parse(quill::storage::ReadTextFile(folder.Path() / "out" / "test_theme.json").value());
    EXPECT_EQ(theme["_uiBonusGamePrefab"], "test_theme_bonus_game");
    const json listing = json::parse(quill::storage::ReadTextFile(folder.Path() / "out" / "bundle.json").value());
    bool listed = false;
    for (const json& asset : listing["assets"]) listed |= asset["name"] == "test_theme_bonus_game" && asset["type"] == "template";
    EXPECT_TRUE(listed) << listing.dump();
    EXPECT_EQ(quill::storage::ReadTextFile(folder.Path() / "out" / "bonus_game.template.json").value(), layout);

    auto missing = quill::tools::WriteThemeFolder(description.value(), folder.Path() / "other", folder.Path() / "none.json");
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("none.json"), std::string::npos) << *missing;
}

// Given a spin-progress bar template beside the bonus game, the folder carries both and the record
// names each in its own member.
TEST_F(ThemeMakerTest, ASpinProgressBarTemplateTravelsWithTheTheme) {
    auto description = ThemeDescription::Read(Theme(Description()));
    ASSERT_TRUE(description.ok()) << description.error();
    const auto bonusGame = folder.Path() / "bonus.template.json";
    const auto bar = folder.Path() / "bar.template.json";
    const std::string layout = R"({"name": "Bar"})";
    ASSERT_TRUE(quill::storage::WriteFileAtomic(bonusGame, R"({"name": "BonusGame"})").ok());
    ASSERT_TRUE(quill::storage::WriteFileAtomic(bar, layout).ok());
    ASSERT_EQ(quill::tools::WriteThemeFolder(description.value(), folder.Path() / "out", bonusGame, bar), std::nullopt);
    EXPECT_FALSE(quill::tools::PackFolder(folder.Path() / "out").bytes.empty());
    const json theme = json::parse(quill::storage::ReadTextFile(folder.Path() / "out" / "test_theme.json").value());
    EXPECT_EQ(theme["_uiProgressBarHandlerPrefab"], "test_theme_progress_bar");
    EXPECT_EQ(theme["_uiBonusGamePrefab"], "test_theme_bonus_game");
    EXPECT_EQ(quill::storage::ReadTextFile(folder.Path() / "out" / "progress_bar.template.json").value(), layout);

    auto missing = quill::tools::WriteThemeFolder(description.value(), folder.Path() / "other", std::nullopt, folder.Path() / "none.json");
    ASSERT_TRUE(missing.has_value());
    EXPECT_NE(missing->find("none.json"), std::string::npos) << *missing;
}

struct BadDescription {
    const char* what;
    const char* pointer;  // the member changed
    json value;
    const char* reason;
};

// A description that does not fit is refused with the reason, naming the file; nothing is drawn.
TEST_F(ThemeMakerTest, ADescriptionThatDoesNotFitIsRefusedWithItsReason) {
    const BadDescription cases[] = {
        {"a gap in the wilds", "/symbols", {"1", "w1", "w3"}, "numbered from 1 without gaps"},
        {"a symbol without a number", "/symbols", {"1", "w"}, "names no artwork entry"},
        {"a symbol twice", "/symbols", {"1", "1"}, "names no artwork entry, or one taken twice"},
        {"no symbols", "/symbols", json::array(), "'symbols' must be a list"},
        {"a colour out of range", "/colours/wild", {{300, 0, 0}}, "a colour is not [r, g, b]"},
        {"a gradient of one colour", "/skin/mid", {{1, 2, 3}}, "skin.mid must be [top colour, bottom colour]"},
        {"no title", "/title", "", "'title' must be a text"},
        {"a note out of range", "/music/notes", {440, 99999}, "a note is not 0 to 3000 hertz"},
        {"a long ambience", "/ambience/seconds", 600, "'seconds' must be a number"},
    };
    for (const BadDescription& c : cases) {
        json description = Description();
        description[json::json_pointer(c.pointer)] = c.value;
        auto read = ThemeDescription::Read(Theme(description, "bad"));
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_NE(read.error().find(c.reason), std::string::npos) << c.what << ": " << read.error();
        EXPECT_NE(read.error().find("theme.json"), std::string::npos) << c.what;
    }
    json missing = Description();
    missing["skin"].erase("foreground");
    auto read = ThemeDescription::Read(Theme(missing, "bad"));
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("missing member 'foreground'"), std::string::npos) << read.error();
}

}  // namespace
