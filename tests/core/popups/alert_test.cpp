#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/buttons/event_game_button.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/ui_popup_error.h"
#include "platform/ui/tap.h"
#include "tests/core/popups/popup_scene.h"
#include "tests/support/alert_buttons.h"

using quill::testing::AlertButton;
using quill::testing::AlertCaptions;
using quill::ui::Tap;
using Quillamor::Data::UIPopups::DataUIPopupAlertInfo;
using Quillamor::Events::EventGameButton;
using Quillamor::UIs::UIPopupError;
using PopUpUIType = Quillamor::Mgrs::PopUpUIType;
using Strings = std::vector<std::string>;

namespace {

struct Alerts : PopupScene {
    std::shared_ptr<DataUIPopupAlertInfo> info = std::make_shared<DataUIPopupAlertInfo>();

    // Requests the alert and steps until its buttons take taps.
    UIPopupError* Show(CB closePopupCB = {}) {
        popups->CreateUIPopup(PopUpUIType::Alert, std::move(closePopupCB), info, 0, false, false);
        Step(2);
        return dynamic_cast<UIPopupError*>(popups->CurrentPopup());
    }
};

// An image without a sprite gives an empty name, which lets the tables below expect "" for no
// picture.
std::string SpriteName(const quill::engine::Ref<quill::ui::Image>& image) {
    return image->sprite ? image->sprite->name() : "";
}

}  // namespace

TEST(Alert, YesNoWithoutAListShowsCancelThenOkAndCancelTellsThenClosesThenGoes) {
    Alerts scene;
    scene.info->_mode = DataUIPopupAlertInfo::ButtonMode::YesNo;
    scene.info->onClosed = [&](EventGameButton::ButtonType pressed) {
        scene.journal->push_back(std::string("onClosed ") +
                                 (pressed == EventGameButton::ButtonType::cancel ? "cancel" : "confirm") + " (listed " +
                                 std::to_string(scene.popups->GetCurPopupCount()) + ")");
    };
    scene.info->_confirmDelegate = scene.Journaling("record's own callback");
    UIPopupError* alert = scene.Show(scene.Journaling("request's close callback"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(AlertCaptions(*alert), (Strings{"Cancel", "OK"}));
    EXPECT_FALSE(scene.ScreensTakeInput());

    quill::ui::Button* cancel = AlertButton(*alert, "Cancel");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(Tap(*cancel));
    EXPECT_EQ(scene.Take(), (Strings{"onClosed cancel (listed 1)", "record's own callback (listed 1)",
                                     "request's close callback (listed 1)"}));
    EXPECT_EQ(scene.popups->GetCurPopupCount(), 0);
    EXPECT_TRUE(scene.ScreensTakeInput());
    scene.Step();
    EXPECT_EQ(scene.world->FindObjectOfType<UIPopupError>(), nullptr);
}

TEST(Alert, ButtonsComeFromTheListOrTheModesDefaults) {
    using Mode = DataUIPopupAlertInfo::ButtonMode;
    using Type = EventGameButton::ButtonType;
    const quill::engine::Color red{1, 0, 0, 1};
    struct Case {
        const char* name;
        Mode mode;
        std::optional<std::vector<DataUIPopupAlertInfo::ButtonData>> list;
        Strings captions;
        const char* tapped;
        Type told;
    };
    const Case cases[] = {
        {"confirm, no list", Mode::Confirm, std::nullopt, {"OK"}, "OK", Type::confirm},
        {"yes-no, no list", Mode::YesNo, std::nullopt, {"Cancel", "OK"}, "OK", Type::confirm},
        {"a list wins over the mode",
         Mode::YesNo,
         std::vector<DataUIPopupAlertInfo::ButtonData>{{"Cancel", red, nullptr, Type::cancel},
                                                       {"Retry", red, nullptr, Type::confirm},
                                                       {"", red, nullptr, Type::cancel}},
         {"Cancel", "Retry", ""},
         "Retry",
         Type::confirm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Alerts scene;
        scene.info->_mode = c.mode;
        scene.info->btnDataList = c.list;
        std::vector<Type> told;
        scene.info->onClosed = [&](Type pressed) { told.push_back(pressed); };
        UIPopupError* alert = scene.Show();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(AlertCaptions(*alert), c.captions);
        quill::ui::Button* first = AlertButton(*alert, c.captions[0]);
        ASSERT_NE(first, nullptr);
        auto* caption = first->GetComponent<EventGameButton>()->txt_btnName.Get();
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->color(), c.list ? red : (quill::engine::Color{0, 0, 0, 1}));
        quill::ui::Button* tapped = AlertButton(*alert, c.tapped);
        ASSERT_NE(tapped, nullptr);
        ASSERT_TRUE(Tap(*tapped));
        EXPECT_EQ(told, std::vector<Type>{c.told});
        EXPECT_EQ(scene.popups->GetCurPopupCount(), 0);
    }
}

TEST(Alert, TheDisplayTypeAndTitleChooseTheLook) {
    using Display = DataUIPopupAlertInfo::DisplayType;
    struct Case {
        Display display;
        const char* title;
        const char* titleText;
        bool titleImageShown;
        const char* titleImage;
        const char* background;
    };
    // A title given as text wins over the title picture, and a system message has no picture even
    // when its title is empty. The background of a warning does not depend on the title. That of
    // an error does: alert_error_bg appears only without a title text.
    const Case cases[] = {
        {Display::SysMsg, "Notice", "Notice", false, "", "alert_warning_bg"},
        {Display::SysMsg, "", "", false, "", "alert_warning_bg"},
        {Display::Warning, "", "", true, "alert_warning_title", "alert_warning_bg"},
        {Display::Warning, "Careful", "Careful", false, "", "alert_warning_bg"},
        {Display::Error, "", "", true, "alert_error_title", "alert_error_bg"},
        {Display::Error, "Failed", "Failed", false, "", "alert_window_bg"},  // the template's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.display)) + " '" + c.title + "'");
        Alerts scene;
        scene.info->_displayType = c.display;
        scene.info->_title = c.title;
        scene.info->_content = "<b>Server</b> says no";
        UIPopupError* alert = scene.Show();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->txt_title->text, c.titleText);
        EXPECT_EQ(alert->txt_msg->text, "<b>Server</b> says no");
        EXPECT_FALSE(alert->txt_msg->richText) << "the message may come from the server";
        EXPECT_EQ(alert->titleImg->gameObject()->activeSelf(), c.titleImageShown);
        // The picture's name is read only when it is shown, since a hidden image may still carry a
        // sprite.
        EXPECT_EQ(c.titleImageShown ? SpriteName(alert->titleImg) : "", c.titleImage);
        EXPECT_EQ(SpriteName(alert->background), c.background);
    }
}

TEST(Alert, OpensOnlyWithAnAlertRecord) {
    Alerts scene;
    // Tries no record at all and then a record of another popup's type. Both requests are refused
    // without an error.
    for (std::shared_ptr<Quillamor::Data::DataNode> data :
         {std::shared_ptr<Quillamor::Data::DataNode>(),
          std::shared_ptr<Quillamor::Data::DataNode>(std::make_shared<Quillamor::Data::UIPopups::DataUIPopupMsg>())})
        scene.popups->CreateUIPopup(PopUpUIType::Alert, scene.Journaling("closed"), data, 0, false, false);
    scene.Step(2);
    EXPECT_EQ(scene.popups->GetCurPopupCount(), 0);
    EXPECT_FALSE(scene.popups->HasPopup());
    EXPECT_EQ(scene.world->FindObjectOfType<UIPopupError>(), nullptr);
    // The close callback is not run for a refused request, so a caller cannot rely on it to learn
    // that the alert never opened.
    EXPECT_EQ(scene.Take(), Strings{});
}

TEST(Alert, TwoButtonsTappedInOneFrameAnswerOnce) {
    Alerts scene;
    scene.info->_mode = DataUIPopupAlertInfo::ButtonMode::YesNo;
    int told = 0;
    scene.info->onClosed = [&](EventGameButton::ButtonType) { ++told; };
    UIPopupError* alert = scene.Show(scene.Journaling("closed"));
    ASSERT_NE(alert, nullptr);
    quill::ui::Button* ok = AlertButton(*alert, "OK");
    quill::ui::Button* cancel = AlertButton(*alert, "Cancel");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(Tap(*ok));
    Tap(*cancel);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(scene.Take(), Strings{"closed (listed 1)"});
}
