#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_scene.h"
#include "tests/app/login_screen_dump.h"
#include "core/popups/data_ui_popup_alert_info.h"
#include "core/popups/ui_popup_error.h"
#include "core/framework/provided.h"
#include "core/ui/ui_mgr.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/screen_dump.h"
#include "platform/ui/tap.h"
#include "server/records/weekly_jackpot_result.h"
#include "server/ties/weekly_jackpot_result_popup.h"
#include "slot_room/popups/ui_popup_weekly_jackpot.h"
#include "tests/support/alert_buttons.h"
#include "tests/support/temp_folder.h"

using namespace quill::engine;
using Quillamor::Data::UIPopups::DataUIPopupAlertInfo;
using Quillamor::Events::EventGameButton;

namespace {

// The centre of the shown button captioned `caption` in the alert's row, in screen pixels.
quill::ui::Vec2 CentreOfButton(const Quillamor::UIs::UIPopupError& alert, const std::string& caption) {
    quill::ui::Button* button = quill::testing::AlertButton(alert, caption);
    if (!button) {
        ADD_FAILURE() << "no button " << caption;
        return {};
    }
    const auto rect = button->gameObject()->GetComponent<quill::ui::RectTransform>()->screenRect();
    return {rect.min.x + rect.size.x / 2, rect.min.y + rect.size.y / 2};
}

TEST(MainScenePopups, AnAlertShowsOverTheScreensAndATapOnItsButtonAnswersAndClosesIt) {
    quill::testing::TempFolder persistent;  // no saved login: the login screen shows both buttons
    quill::storage::DataFolders::SetPersistent(persistent.Path());
    World world;
    BuildMainScene(world);
    auto* popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
    ASSERT_NE(popups, nullptr);

    auto info = std::make_shared<DataUIPopupAlertInfo>();
    info->_title = "Network Lost";
    info->_content = "Please check your network or try again later";
    const Color black{0, 0, 0, 1};
    info->btnDataList =
        std::vector<DataUIPopupAlertInfo::ButtonData>{{"Cancel", black, nullptr, EventGameButton::ButtonType::cancel},
                                                      {"Retry", black, nullptr, EventGameButton::ButtonType::confirm}};
    std::vector<EventGameButton::ButtonType> answers;
    info->onClosed = [&](EventGameButton::ButtonType pressed) { answers.push_back(pressed); };
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, {}, info, 0, false, false);
    for (int frame = 0; frame < 2; ++frame) world.Step(1.0f / 60);
    EXPECT_EQ(quill::ui::ScreenDump(world),
              "canvas UILayer1 order=0  raycaster off\n"
              "canvas UILayer2 order=10  raycaster off\n"
              "canvas UILayer3 order=20\n"
              "canvas PopupInGameHolder order=50\n"
              "canvas ResourceEffectLayer order=55\n"
              "canvas PopupSystemHolder order=60\n"
              "  UIPopupError\n"
              "    Dim  image='' a=0.6\n"
              "    Window  image='alert_warning_bg' a=1\n"
              "      Title  text=\"Network Lost\"\n"
              "      Message  text=\"Please check your network or try again later\"\n"
              "      Buttons\n"
              "        AlertButton  image='alert_button' a=1  button(tappable)\n"
              "          Caption  text=\"Cancel\"\n"
              "        AlertButton  image='alert_button' a=1  button(tappable)\n"
              "          Caption  text=\"Retry\"\n"
              "canvas UIFadingLayer order=100\n");

    auto* alert = dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup());
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(quill::ui::TapAt(world, CentreOfButton(*alert, "Retry")));
    EXPECT_EQ(answers, std::vector<EventGameButton::ButtonType>{EventGameButton::ButtonType::confirm});
    EXPECT_EQ(popups->GetCurPopupCount(), 0);
    world.Step(1.0f / 60);
    // The start-up flow has entered the login screen meanwhile.
    EXPECT_EQ(quill::ui::ScreenDump(world),
              "canvas UILayer1 order=0\n"
              "canvas UILayer2 order=10\n"
              + std::string(kWaitingLoginScreenDump) +
              "canvas PopupInGameHolder order=50\n"
              "canvas ResourceEffectLayer order=55\n"
              "canvas PopupSystemHolder order=60\n"
              "canvas UIFadingLayer order=100\n");
}

TEST(MainScenePopups, TheWeeklyJackpotResultOfTheRealtimeChannelWaitsForTheShownPopupToClose) {
    World world;
    BuildMainScene(world);
    // The start-up's one-second fade-in covers the screens and takes every tap until it ends.
    for (int frame = 0; frame < 70; ++frame) world.Step(1.0f / 60);
    auto* popups = Quillamor::Mgrs::UIMgr::instance()->_uiPopupHandler.Get();
    auto* opener = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IWeeklyJackpotResultPopup>();
    ASSERT_NE(opener, nullptr);

    auto info = std::make_shared<DataUIPopupAlertInfo>();
    info->_title = "Notice";
    popups->CreateUIPopup(Quillamor::Mgrs::PopUpUIType::Alert, {}, info, 0, false, false);
    for (int frame = 0; frame < 2; ++frame) world.Step(1.0f / 60);
    auto* alert = dynamic_cast<Quillamor::UIs::UIPopupError*>(popups->CurrentPopup());
    ASSERT_NE(alert, nullptr);

    WeeklyJackpotResult result;
    result.playerGiftId = "g7";
    result.rank = "2";
    result.amount = "12345678901234567890";
    opener->OpenWeeklyJackpotResult(result);
    for (int frame = 0; frame < 5; ++frame) world.Step(1.0f / 60);
    EXPECT_EQ(popups->CurrentPopup(), alert) << "the result waits while another popup shows";

    EXPECT_TRUE(quill::ui::TapAt(world, CentreOfButton(*alert, "OK")));
    for (int frame = 0; frame < 5; ++frame) world.Step(1.0f / 60);
    auto* weekly = dynamic_cast<Quillamor::UIs::UIPopupWeeklyJackpot*>(popups->CurrentPopup());
    ASSERT_NE(weekly, nullptr);
    EXPECT_EQ(weekly->Data()->playerGiftId, "g7");
    EXPECT_EQ(weekly->Data()->amount, "12345678901234567890");
}

}  // namespace
