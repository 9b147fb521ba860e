#include <gtest/gtest.h>

#include "tests/platform/ui/ui_fixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/device/window_settings.h"

namespace quill::device {
namespace {

struct SettingsCase {
    const char* name;
    std::vector<std::string> args;
    const char* display;  // $DISPLAY, or null for none
    bool window;
    int width = 1920, height = 1080;
    float scale = 0.5f;
};

class WindowFlags : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(WindowFlags, ChooseTheWindowAndItsSize) {
    const SettingsCase& c = GetParam();
    const char* before = std::getenv("DISPLAY");
    std::string kept = before != nullptr ? before : "";
    unsetenv("WAYLAND_DISPLAY");
    if (c.display != nullptr) {
        setenv("DISPLAY", c.display, 1);
    } else {
        unsetenv("DISPLAY");
    }
    std::vector<char*> argv{const_cast<char*>("quillamor")};
    for (const std::string& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    auto settings = WindowFromCommandLine(static_cast<int>(argv.size()), argv.data());
    if (before != nullptr) setenv("DISPLAY", kept.c_str(), 1);
    ASSERT_EQ(settings.has_value(), c.window);
    if (!settings) return;
    EXPECT_EQ(settings->width, c.width);
    EXPECT_EQ(settings->height, c.height);
    EXPECT_FLOAT_EQ(settings->scale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFlags,
    ::testing::Values(SettingsCase{"a display opens a window", {}, ":0", true},
                      SettingsCase{"no display stays headless", {}, nullptr, false},
                      SettingsCase{"headless asked for", {"--display", "headless"}, ":0", false},
                      SettingsCase{"a window asked for", {"--display", "window"}, nullptr, true},
                      SettingsCase{"an unknown choice keeps the default", {"--display", "tv"}, nullptr, false},
                      SettingsCase{"size and scale", {"--window-size", "1280x720", "--window-scale", "1"}, ":0", true, 1280, 720, 1},
                      SettingsCase{"a bad size is refused", {"--window-size", "0x1080"}, ":0", true},
                      SettingsCase{"a size with more after it is refused", {"--window-size", "800x600px"}, ":0", true},
                      SettingsCase{"a scale out of range is refused", {"--window-scale", "40"}, ":0", true},
                      SettingsCase{"a scale that is no number is refused", {"--window-scale", "big"}, ":0", true}),
    CaseName<::testing::TestParamInfo<SettingsCase>>);

}  // namespace
}  // namespace quill::device
