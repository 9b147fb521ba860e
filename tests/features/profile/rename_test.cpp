#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/task_mgr.h"
#include "platform/engine/game_object.h"
#include "tests/features/profile/profile_popup_fixture.h"

namespace Quillamor::Profile::Testing {
namespace {

class RenameTest : public ProfilePopupTest {
protected:
    quill::sdk::LocalOnScreenKeyboard& keyboard() { return sdk->keyboard(); }

    void SetUp() override {
        ProfilePopupTest::SetUp();
        server.ClearRequests();
        OpenPopup(Tab::PageOne);
    }

    void TapRename() { ASSERT_TRUE(Tap(*ProfileTab()._changeNameBtn.Get())); }
    // Steps until the rename's queue has rebuilt the tab (or nothing more can come).
    void Settle() {
        StepUntil([&] { return Sent(kProfilePath, "GET") > 0; }, 600);
        for (int i = 0; i < 10; ++i) Step();
    }
    // The steps of the rename queue run last, as the task manager keeps them.
    static std::vector<std::string> LastRenameSteps() {
        std::vector<std::string> steps;
        LastRenameSteps(Quillamor::Task::TaskMgr::instance()->gameObject(), steps);
        return steps;
    }
    static void LastRenameSteps(quill::engine::GameObject* under, std::vector<std::string>& steps) {
        for (quill::engine::GameObject* child : under->children()) {
            if (child->name() != "On Click Use Btn") {
                LastRenameSteps(child, steps);
                continue;
            }
            steps.clear();
            for (quill::engine::GameObject* step : child->children()) steps.push_back(step->name());
        }
    }
    std::string LastSentName() {
        auto sent = server.Requests(Path(kUpdatePath));
        return sent.empty() ? "<none>" : sent.back().body;
    }
};

TEST_F(RenameTest, ANameTypedToDoneIsSentOnceAndTheTabShowsIt) {
    TapRename();
    Step();
    ASSERT_TRUE(keyboard().active());
    EXPECT_EQ(keyboard().LastParameters("Open"), (nlohmann::json{{"text", ""}, {"type", 0}, {"autocorrection", false}, {"multiline", false},
                                                                 {"secure", false}, {"alert", false}, {"placeholder", "Enter new name"}}));
    keyboard().PlayerTypes("Quill Winner");
    Step();
    keyboard().PlayerPressesDone();
    Settle();
    EXPECT_EQ(Sent(kUpdatePath, "PUT"), 1u);
    EXPECT_NE(LastSentName().find("Quill Winner"), std::string::npos) << LastSentName();
    auto requests = server.Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[requests.size() - 3].method, "PUT");
    EXPECT_EQ(requests[requests.size() - 1].path, Path(kProfilePath)) << "the record, then the profile";
    EXPECT_EQ(ProfileTab()._displayNameTxt->text, "Quill Winner");
    EXPECT_EQ(LastRenameSteps(), (std::vector<std::string>{"Create Player Used Asset Task", "Get Player Info Task", "Get Player Profile Task",
                                                           "Task Carrier - Update UI"}));
}

TEST_F(RenameTest, TheTypedNameIsKeptToTwentyCharactersWhileTypingAndAtDone) {
    TapRename();
    Step();
    keyboard().PlayerTypes("Abcdefghijklmnopqrst");
    Step();
    keyboard().PlayerTypes("u");
    Step();
    Step();
    EXPECT_EQ(keyboard().text(), "Abcdefghijklmnopqrst") << "a 21st character goes";
    keyboard().PlayerReplacesText("ÄÖÜäöüßÉÈÊËéèêëÀÁÂÃàáâ\n");
    keyboard().PlayerPressesDone();
    Settle();
    EXPECT_EQ(Sent(kUpdatePath, "PUT"), 1u);
    EXPECT_EQ(ProfileTab()._displayNameTxt->text, "ÄÖÜäöüßÉÈÊËéèêëÀÁÂÃà") << "a paste in the last frame is cut at done";
}

TEST_F(RenameTest, BlankCancelledOrLostKeyboardsRenameNothing) {
    const std::string before = ProfileTab()._displayNameTxt->text;
    struct Case {
        const char* name;
        void (*act)(quill::sdk::LocalOnScreenKeyboard&);
    } cases[] = {
        {"blank", [](quill::sdk::LocalOnScreenKeyboard& k) {
             k.PlayerTypes("   ");
             k.PlayerPressesDone();
         }},
        {"cancel", [](quill::sdk::LocalOnScreenKeyboard& k) {
             k.PlayerTypes("Someone");
             k.PlayerCancels();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TapRename();
        Step();
        c.act(keyboard());
        for (int i = 0; i < 30; ++i) Step();
        EXPECT_FALSE(keyboard().active());
    }
    keyboard().ScriptEntry(quill::sdk::Answer<std::string>::Fail("taken away"));
    TapRename();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_FALSE(keyboard().active());
    EXPECT_EQ(Sent(kUpdatePath, "PUT"), 0u);
    EXPECT_EQ(ProfileTab()._displayNameTxt->text, before);
}

}  // namespace
}  // namespace Quillamor::Profile::Testing
