#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "core/debug/debug_mgr.h"
#include "core/framework/provided.h"
#include "core/save/login_status_setting.h"
#include "core/ties/facebook_user_source.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/files.h"
#include "tests/support/deep_json.h"
#include "tests/support/temp_folder.h"

using quill::engine::ConsoleCapture;
using quill::storage::DataFolders;
using Mode = LoginStatusSetting::LoginMode;

namespace {

// Stands in for the Facebook manager.
class FacebookDouble : public quill::engine::Component, public Quillamor::Mgrs::IFacebookUserSource {
    QUILL_COMPONENT(FacebookDouble)
public:
    std::string id;
    std::string FacebookUserId() const override { return id; }

protected:
    // Registers itself as the user source, which is how the setting finds an ID without knowing
    // this class.
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::Mgrs::IFacebookUserSource>(this); }
};

void Write(const std::filesystem::path& file, const std::string& text) {
    // The default file lies in a "txtFiles" subfolder that a fresh temporary folder lacks; without
    // this the stream would fail to open and write nothing, silently.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Read(const std::filesystem::path& file) { return quill::storage::ReadTextFile(file).value(); }

// Each test runs in a world of its own (one setting object per world) over temporary persistent
// and application folders.
class LoginStatusSettingTest : public ::testing::Test {
protected:
    quill::testing::TempFolder persistent;
    quill::testing::TempFolder application;
    // Optional, so that a test can drop the world and build another while the folders and their
    // files stay.
    std::optional<quill::engine::World> world;

    void SetUp() override {
        DataFolders::SetPersistent(persistent.Path());
        DataFolders::SetApplication(application.Path());
        // Comes after both folders are set, so nothing in the new world can see the previous
        // paths.
        NewRun();
    }
    // The folder is kept in static state that outlives the test, while the temporary folder does
    // not.
    void TearDown() override { DataFolders::SetApplication(DataFolders::DefaultApplication()); }
    // A new run of the game: a new world, so the setting is loaded again from the files.
    void NewRun() {
        world.reset();
        world.emplace();
        world->CreateObject("DebugMgr")->AddComponent<Quillamor::Mgrs::DebugMgr>();
    }
    std::filesystem::path PlayerFile() const { return persistent / "LoginStatusSetting.txt"; }
    std::filesystem::path DefaultFile() const { return application / "txtFiles/defaultLoginSetting.txt"; }
};

}  // namespace

// Goes through the modes in one run, then starts another. Facebook comes before AppleID on
// purpose: the ID "1234" is then in the setting, and the empty one in the next file shows that
// changing the mode clears it.
TEST_F(LoginStatusSettingTest, ChangeModeSavesTheExactFileAndANewRunReadsItBack) {
    world->CreateObject("FacebookMgr")->AddComponent<FacebookDouble>()->id = "1234";
    const struct {
        Mode mode;
        std::string file;
        std::string facebookID;
    } cases[] = {
        {Mode::Device, R"({"Mode":1,"facebookID":""})", ""},
        {Mode::Facebook, R"({"Mode":2,"facebookID":"1234"})", "1234"},
        {Mode::AppleID, R"({"Mode":3,"facebookID":""})", ""},
        {Mode::Unknown, R"({"Mode":0,"facebookID":""})", ""},
    };
    for (const auto& c : cases) {
        ConsoleCapture log;
        LoginStatusSetting::instance()->changeMode(c.mode);
        EXPECT_EQ(Read(PlayerFile()), c.file);
        EXPECT_TRUE(log.Contains("GameInfo- Save LoginStatusSetting to Json file to path: " + PlayerFile().string())) << log.Text();
    }
    EXPECT_EQ(persistent.Entries(), std::vector<std::string>{"LoginStatusSetting.txt"}) << "no temporary file is left";

    // The loop ended on Unknown with an empty ID, so the setting needs values worth reading back.
    LoginStatusSetting::instance()->changeMode(Mode::Facebook);
    // The new world has no Facebook double, so the "1234" found below can only come from the file.
    NewRun();
    ConsoleCapture log;
    auto setting = LoginStatusSetting::instance();
    EXPECT_EQ(setting->Mode, Mode::Facebook);
    EXPECT_EQ(setting->facebookID, "1234");
    EXPECT_EQ(LoginStatusSetting::instance(), setting) << "one setting object per run";
    // The two instance() calls above give one load line: the second returns the object without
    // reading the file again.
    EXPECT_EQ(log.Count("GameInfo- Load LoginStatusSetting from Json file with path: " + PlayerFile().string()), 1u);
}

TEST_F(LoginStatusSettingTest, TheDefaultFileStandsInUntilThePlayerHasOne) {
    Write(DefaultFile(), R"({"Mode":1,"facebookID":"from default"})");
    ConsoleCapture log;
    auto setting = LoginStatusSetting::instance();
    EXPECT_EQ(setting->Mode, Mode::Device);
    EXPECT_EQ(setting->facebookID, "from default");
    EXPECT_TRUE(log.Contains("GameInfo- Load LoginStatusSetting from Json file with path: " + DefaultFile().string()));
    EXPECT_FALSE(quill::storage::FileExists(PlayerFile())) << "reading writes nothing";
}

TEST_F(LoginStatusSettingTest, TheShippedDefaultFileMeansNotSignedIn) {
    // Replaces the temporary folder from SetUp() with the real one; it must come before
    // instance(), which loads at once.
    DataFolders::SetApplication(DataFolders::DefaultApplication());
    auto setting = LoginStatusSetting::instance();
    EXPECT_EQ(setting->Mode, Mode::Unknown);
    EXPECT_EQ(setting->facebookID, "");
    EXPECT_TRUE(quill::storage::FileExists(setting->DefaultPath()));
}

TEST_F(LoginStatusSettingTest, WithNeitherFileTheModeIsUnknown) {
    auto setting = LoginStatusSetting::instance();
    EXPECT_EQ(setting->Mode, Mode::Unknown);
    EXPECT_EQ(setting->facebookID, "");
}

TEST_F(LoginStatusSettingTest, MembersMissingInTheFileKeepTheirValues) {
    Write(DefaultFile(), R"({"Mode":2,"facebookID":"77"})");
    // Has no "facebookID", so loading it may change only the mode.
    Write(PlayerFile(), R"({"Mode":3})");
    auto setting = LoginStatusSetting::instance();
    setting->LoadData();  // over the values the default file would give
    EXPECT_EQ(setting->Mode, Mode::AppleID);
    // A value that neither file contains: if it survives the next load, the missing member was
    // neither cleared nor filled from the default file's "77".
    setting->facebookID = "kept";
    setting->LoadData();
    EXPECT_EQ(setting->facebookID, "kept");
}

TEST_F(LoginStatusSettingTest, ADamagedFileIsLoggedSetAsideAndTheDefaultIsUsed) {
    const struct {
        std::string text;
        std::string reason;
    } damaged[] = {
        {R"({"Mode":2,"facebo)", "parse error"},
        {R"({"Mode":7,"facebookID":""})", "not a login mode"},
        {R"({"Mode":-1})", "not a login mode"},
        {R"({"Mode":"1"})", "not a login mode"},
        {R"({"Mode":1,"facebookID":5})", "not a text"},
        {"[1,2]", "not a JSON object"},
        {"", "parse error"},
        // 100 KB of nesting: refused by the reader before anything recurses over it.
        {R"({"Mode":)" + quill::testing::NestedArrays(50000, "1") + "}", "nest deeper than 128 levels"},
    };
    Write(DefaultFile(), R"({"Mode":1,"facebookID":""})");
    for (size_t i = 0; i < std::size(damaged); ++i) {
        const std::string& text = damaged[i].text;
        NewRun();
        Write(PlayerFile(), text);
        ConsoleCapture log;
        auto setting = LoginStatusSetting::instance();
        EXPECT_EQ(setting->Mode, Mode::Device) << text;
        EXPECT_TRUE(log.Contains("GameInfo : Login setting " + PlayerFile().string() + " is unreadable")) << text << "\n" << log.Text();
        EXPECT_TRUE(log.Contains(damaged[i].reason)) << text << "\n" << log.Text();
        EXPECT_FALSE(quill::storage::FileExists(PlayerFile())) << text;
        // Each damaged file is kept beside the earlier ones: nothing is lost.
        const std::string aside = "LoginStatusSetting.txt.corrupt" + (i == 0 ? std::string() : "." + std::to_string(i));
        EXPECT_EQ(Read(persistent / aside), text);
    }
}

// With no further file to fall back on, the result is the same as with no file at all. Unlike a
// damaged player file, this one stays where it is.
TEST_F(LoginStatusSettingTest, ADamagedDefaultFileLeavesTheModeUnknown) {
    Write(DefaultFile(), R"({"Mode":9})");
    ConsoleCapture log;
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, Mode::Unknown);
    EXPECT_TRUE(log.Contains("is unreadable")) << log.Text();
    EXPECT_TRUE(quill::storage::FileExists(DefaultFile())) << "the shipped file is never moved";
}
