#include "platform/storage/preferences.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/console.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "tests/support/deep_json.h"
#include "tests/support/temp_folder.h"

namespace {

using quill::engine::ConsoleCapture;
using quill::storage::Preferences;
using quill::storage::ReadTextFile;
using quill::storage::WriteFileAtomic;
using quill::testing::TempFolder;

TEST(Preferences, SavedValuesComeBackInTheNextRun) {
    TempFolder folder;
    // The nested folder does not exist yet, so Save() has to create it.
    const auto file = folder / "nested" / "prefs.json";
    {
        Preferences prefs(file);
        prefs.SetInt("IsBGMOn", 0);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "Ann \"the\" \xe5\xa4\xa7");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
        // Set after Save() and dropped with the object, which shows that destruction does not
        // write.
        prefs.SetInt("unsaved", 1);
    }
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("IsBGMOn", -1), 0);
    EXPECT_EQ(prefs.GetFloat("volume", -1.0f), 0.1f);
    EXPECT_EQ(prefs.GetString("name", ""), "Ann \"the\" \xe5\xa4\xa7");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_FALSE(prefs.HasKey("unsaved")) << "changes are kept only by Save()";
    // The exact text pins the format: keys in byte order rather than in the order they were set,
    // numbers held as strings, and 0.1f in the short form that reads back to the same float. The
    // literal is split because a raw string would not turn \xe5 into a byte.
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
    // The stored string "1" is not converted to a number; a type mismatch counts as missing.
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    prefs.SetInt("k", 1);  // a new type replaces the old value
    EXPECT_EQ(prefs.GetInt("k", -1), 1);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("k"));
}

TEST(Preferences, NonFiniteFloatsAreRefusedSoTheFileAlwaysReadsBack) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    Preferences prefs(file);
    prefs.SetString("token", "keep-me");
    prefs.SetFloat("volume", 0.5f);
    // A refused value must neither overwrite an existing key nor create a new one, so both are
    // tried with each bad float.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        // A new capture per round makes each bad value log its own message.
        ConsoleCapture console;
        prefs.SetFloat("volume", bad);
        prefs.SetFloat("fresh", bad);
        EXPECT_TRUE(console.Contains("Preference \"volume\" not set")) << bad << console.Text();
        EXPECT_EQ(prefs.GetFloat("volume", -1.0f), 0.5f) << bad;
        EXPECT_FALSE(prefs.HasKey("fresh")) << bad;
    }
    ASSERT_TRUE(prefs.Save());
    ConsoleCapture console;
    Preferences again(file);
    EXPECT_EQ(again.GetString("token", "lost"), "keep-me");
    EXPECT_EQ(again.GetFloat("volume", -1.0f), 0.5f);
    // Silence on reload means that no entry was rejected and the file was not taken as corrupt.
    EXPECT_EQ(console.Text(), "");
}

TEST(Preferences, AnEntryWithoutTheStoresFormIsLoggedAndLeftOut) {
    // In turn: no type wrapper, text that is no number, two types at once, an unknown type, a JSON
    // number where a string is required, an int out of range, and a float that parses but is not
    // finite.
    for (std::string_view entry : {R"(1)", R"({"int":"x"})", R"({"int":"1","float":"2"})", R"({"bool":"true"})",
                                   R"({"int":1})", R"({"int":"99999999999"})", R"({"float":"nan"})"}) {
        TempFolder folder;
        const auto file = folder / "prefs.json";
        // The bad entry sits between two good ones, so a loader that gave up at the first problem
        // would lose "name".
        const std::string contents = R"({"ok":{"int":"1"},"k":)" + std::string(entry) + R"(,"name":{"string":"Ann"}})";
        ASSERT_TRUE(WriteFileAtomic(file, contents));
        ConsoleCapture console;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("k")) << entry;
        EXPECT_EQ(prefs.GetInt("ok", -1), 1) << entry;
        EXPECT_EQ(prefs.GetString("name", ""), "Ann") << entry;
        EXPECT_TRUE(console.Contains("entry \"k\" is not a typed value")) << entry << console.Text();
        // One bad entry does not set the file aside: no .corrupt copy appears.
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"prefs.json"}) << entry;
    }
}

// Every damaged file is kept: a later one goes beside the earlier copies, never over them.
TEST(Preferences, CorruptFileIsLoggedSetAsideAndTreatedAsEmpty) {
    TempFolder folder;
    const auto file = folder / "prefs.json";
    // The last nests far past what the reader follows, as a damaged or planted file might.
    const std::string deep = R"({"k":)" + quill::testing::NestedArrays(50000) + "}";
    const std::string_view cases[] = {"", "not json", "[1,2]", R"("text")", R"({"k":{"int":"1"})", deep};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string_view contents = cases[i];
        ASSERT_TRUE(WriteFileAtomic(file, contents));
        ConsoleCapture console;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("k")) << contents;
        EXPECT_TRUE(console.Contains("is corrupt")) << contents;
        const std::string aside = i == 0 ? "prefs.json.corrupt" : "prefs.json.corrupt." + std::to_string(i);
        EXPECT_TRUE(console.Contains("kept as " + (folder / aside).string())) << console.Text();
        EXPECT_EQ(ReadTextFile(folder / aside).value(), contents);
        prefs.SetInt("k", 2);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("k", -1), 2) << contents;
    }
    EXPECT_EQ(ReadTextFile(folder / "prefs.json.corrupt").value(), "") << "the first copy stays as it was";
    EXPECT_EQ(folder.Entries().size(), std::size(cases) + 1);
}

TEST(Preferences, DefaultFileIsInThePersistentFolder) {
    TempFolder folder;
    // The persistent folder is shared by the process, so it is put back at the end.
    const auto before = quill::storage::DataFolders::Persistent();
    quill::storage::DataFolders::SetPersistent(folder.Path());
    EXPECT_EQ(Preferences::DefaultFile(), folder / "preferences.json");
    quill::storage::DataFolders::SetPersistent(before);
}

}  // namespace
