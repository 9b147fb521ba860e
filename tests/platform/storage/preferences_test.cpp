#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include "platform/engine/console.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "tests/support/temp_folder.h"

namespace {

using quill::engine::ConsoleCapture;
using quill::storage::Preferences;
using quill::storage::ReadTextFile;
using quill::storage::WriteFileAtomic;
using quill::testing::TempFolder;

TEST(Preferences, SavedValuesComeBackInTheNextRun) {
    TempFolder folder;
    const auto file = folder / "nested" / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("IsBGMOn", 0);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Ann \"the\" \xe5\xa4\xa7");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("unsaved", 1);
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("IsBGMOn", -1), 0);
    EXPECT_EQ(prefs.GetFloat("volume", -1.0f), 0.1f);
    EXPECT_EQ(prefs.GetString("name", ""), "Ann \"the\" \xe5\xa4\xa7");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_FALSE(prefs.HasKey("unsaved")) << "changes are kept only by Save()";
    EXPECT_EQ(ReadTextFile(file).value(),
              R"({"IsBGMOn":{"int":"0"},"name":{"string":"Ann \"the\" )" "\xe5\xa4\xa7" R"("},"volume":{"float":"0.1"}})");
}

TEST(Preferences, MissingKeysAndOtherTypesGiveTheCallersValue) {
    TempFolder folder;
    Preferences prefs(folder / "prefs.json");
    EXPECT_EQ(prefs.GetInt("IsSFXOn", -1), -1);
    EXPECT_EQ(prefs.GetFloat("IsSFXOn", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("IsSFXOn", ""), "");
    prefs.SetString("k", "1");
    EXPECT_TRUE(prefs.HasKey("k"));
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    prefs.SetInt("k", 1);  // a new type replaces the old value
    EXPECT_EQ(prefs.GetInt("k", -1), 1);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST(Preferences, CorruptFileIsLoggedSetAsideAndTreatedAsEmpty) {
    for (std::string_view contents :
         {"", "not json", "[1,2]", R"({"k":1})", R"({"k":{"int":"x"}})", R"({"k":{"int":"1","float":"2"}})",
          R"({"k":{"bool":"true"}})", R"({"k":{"int":1}})", R"({"ok":{"int":"1"},"k":{"int":"99999999999"}})"}) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        ASSERT_TRUE(WriteFileAtomic(file, contents));
        ConsoleCapture console;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("k")) << contents;
        EXPECT_FALSE(prefs.HasKey("ok")) << contents;
        EXPECT_TRUE(console.Contains("is corrupt")) << contents;
        EXPECT_EQ(ReadTextFile(folder / "prefs.json.corrupt").value(), contents);
        prefs.SetInt("k", 2);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("k", -1), 2) << contents;
    }
}

TEST(Preferences, DefaultFileIsInThePersistentFolder) {
    TempFolder folder;
    const auto before = quill::storage::DataFolders::Persistent();
    quill::storage::DataFolders::SetPersistent(folder.Path());
    EXPECT_EQ(Preferences::DefaultFile(), folder / "preferences.json");
    quill::storage::DataFolders::SetPersistent(before);
}

}  // namespace
