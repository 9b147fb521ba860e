/*
 * Checks that `PlayerPrefsMgr` writes saves through to the preference file and reads typed values
 * back, with a default for a missing key. The fixture gives each test a fresh temporary folder and
 * world. `OnDisk` opens the file separately, so its values do not come from the manager's own
 * memory.
 */
#include <gtest/gtest.h>

#include "core/settings/player_prefs_mgr.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/preferences.h"
#include "tests/support/temp_folder.h"

using Quillamor::Mgrs::PlayerPrefsMgr;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    quill::testing::TempFolder folder;
    quill::engine::World world;
    PlayerPrefsMgr* prefs = nullptr;

    void SetUp() override {
        // Comes before the manager is created, so that whatever it opens lies in the temporary
        // folder.
        quill::storage::DataFolders::SetPersistent(folder.Path());
        prefs = world.CreateObject("PlayerPrefsMgr")->AddComponent<PlayerPrefsMgr>();
    }
    // What a later run reads from the disk.
    static quill::storage::Preferences OnDisk() { return quill::storage::Preferences(quill::storage::Preferences::DefaultFile()); }
};

}  // namespace

TEST_F(PlayerPrefsTest, MissingKeysGiveTheirDefaults) {
    EXPECT_TRUE(prefs->LoadPlayerPrefsBool("IsBGMOn"));
    EXPECT_EQ(prefs->LoadPlayerPrefsInt("k"), -1);
    EXPECT_EQ(prefs->LoadPlayerPrefsFloat("k"), -1.0f);
    EXPECT_EQ(prefs->LoadPlayerPrefsString("k"), "");
}

TEST_F(PlayerPrefsTest, EverySaveIsOnTheDiskAtOnce) {
    prefs->SavePlayerPrefs("IsSFXOn", false);
    prefs->SavePlayerPrefs("IsBGMOn", true);
    prefs->SavePlayerPrefs("count", 7);
    prefs->SavePlayerPrefs("volume", 0.25f);
    // A string literal converts to bool more readily than to a string class, so this also checks
    // that the text is not stored as a switch.
    prefs->SavePlayerPrefs("name", "text, not a bool");
    const auto disk = OnDisk();
    // The fallback 9 differs from the saved values, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(disk.GetInt("IsSFXOn", 9), 0);
    EXPECT_EQ(disk.GetInt("IsBGMOn", 9), 1);
    EXPECT_EQ(disk.GetInt("count", 9), 7);
    EXPECT_EQ(disk.GetFloat("volume", 9), 0.25f);
    EXPECT_EQ(disk.GetString("name", ""), "text, not a bool");
    EXPECT_EQ(prefs->LoadPlayerPrefsString("name"), "text, not a bool");
}

TEST_F(PlayerPrefsTest, ASwitchIsOnOnlyWhenItHoldsOneOrIsMissing) {
    // A stored -1 is off, although -1 is also what a missing int reads as.
    const struct {
        int32_t stored;
        bool on;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        prefs->SavePlayerPrefs("IsBGMOn", c.stored);
        EXPECT_EQ(prefs->LoadPlayerPrefsBool("IsBGMOn"), c.on) << c.stored;
    }
    // The loop left -1 here, which reads as off, so a true result shows that the text replaced it.
    prefs->SavePlayerPrefs("IsBGMOn", "1");
    EXPECT_TRUE(prefs->LoadPlayerPrefsBool("IsBGMOn")) << "a text under the key reads as missing";
}
