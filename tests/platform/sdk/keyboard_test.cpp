/*
 * Plays the part of the person at the on-screen keyboard and checks when the game sees the
 * effects. Edits and key presses are queued and take effect in a later frame, while Open and
 * SetText act at once. One test types step by step; the parameterised one lets ScriptEntry answer
 * for the player, set before Open. What Open was called with is read back from the recorded
 * parameters.
 */
#include <gtest/gtest.h>

#include "tests/platform/sdk/sdk_harness.h"

using namespace quill::sdk;
using sdk_test::Harness;

namespace {

const KeyboardOptions kRename{KeyboardType::Default, false, false, false, false, "Enter new name"};

TEST(KeyboardStandIn, ThePlayersEditsAndDoneArriveInLaterFrames) {
    Harness h;
    LocalOnScreenKeyboard& keyboard = h.sdk->keyboard();
    keyboard.Open("", kRename);
    EXPECT_TRUE(keyboard.active());
    EXPECT_EQ(keyboard.status(), KeyboardStatus::Visible);
    EXPECT_EQ(keyboard.LastParameters("Open")["placeholder"], "Enter new name");
    EXPECT_EQ(keyboard.LastParameters("Open")["autocorrection"], false);

    keyboard.PlayerTypes("abcdefghijklmnopqrstu");
    EXPECT_EQ(keyboard.text(), "") << "not inside the call";
    h.Step();
    EXPECT_EQ(keyboard.text(), "abcdefghijklmnopqrstu");
    // Cutting the 21 typed letters to 20 drops the final "u". The text checked after Done shows
    // that closing keeps the game's version and doesn't bring back the typed one.
    keyboard.SetText(keyboard.text().substr(0, 20));  // the game cuts the 21st character
    keyboard.PlayerPressesDone();
    EXPECT_TRUE(keyboard.active());
    h.Step();
    EXPECT_FALSE(keyboard.active());
    EXPECT_EQ(keyboard.status(), KeyboardStatus::Done);
    EXPECT_EQ(keyboard.text(), "abcdefghijklmnopqrst");

    keyboard.PlayerTypes("late");  // the keyboard is closed: nothing changes
    h.Step();
    EXPECT_EQ(keyboard.text(), "abcdefghijklmnopqrst");
}

struct EntryCase {
    const char* name;
    Answer<std::string> entry;
    KeyboardStatus status;
    std::string text;
    // A successful entry needs two frames to close, whereas cancelling or losing focus closes in
    // one and leaves the text "old" as it was.
    int framesToClose;
};

class ScriptedEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(ScriptedEntry, ClosesTheKeyboardAsScripted) {
    Harness h;
    LocalOnScreenKeyboard& keyboard = h.sdk->keyboard();
    keyboard.ScriptEntry(GetParam().entry);
    keyboard.Open("old", kRename);
    // Stops one frame short of closing. When framesToClose is 1 this steps zero frames, so the
    // next check looks at the keyboard straight after Open.
    h.Step(GetParam().framesToClose - 1);
    EXPECT_TRUE(keyboard.active());
    h.Step();
    EXPECT_FALSE(keyboard.active());
    EXPECT_EQ(keyboard.status(), GetParam().status);
    EXPECT_EQ(keyboard.text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, ScriptedEntry,
    testing::Values(EntryCase{"Done", Answer<std::string>::Succeed("Quill"), KeyboardStatus::Done, "Quill", 2},
                    EntryCase{"DoneWithoutText", Answer<std::string>::Succeed(""), KeyboardStatus::Done, "", 2},
                    EntryCase{"Cancel", Answer<std::string>::Cancel(), KeyboardStatus::Canceled, "old", 1},
                    EntryCase{"LostFocus", Answer<std::string>::Fail(""), KeyboardStatus::LostFocus, "old", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardStandIn, ASecureFieldsTextIsNotRecorded) {
    Harness h;
    KeyboardOptions secure = kRename;
    secure.secure = true;
    h.sdk->keyboard().Open("secret", secure);
    EXPECT_EQ(h.sdk->keyboard().LastParameters("Open")["text"], "");
    EXPECT_EQ(h.sdk->keyboard().text(), "secret");
}

}  // namespace
