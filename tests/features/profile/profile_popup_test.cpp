#include <gtest/gtest.h>

#include <string>

#include "core/audio/audio_mgr.h"
#include "core/save/login_status_setting.h"
#include "platform/ui/text_measure.h"
#include "core/settings/player_prefs_mgr.h"
#include "features/profile/ui_popup_fb_bind_fail_warning.h"
#include "tests/features/profile/profile_popup_fixture.h"

namespace Quillamor::Profile::Testing {
namespace {

using LoginMode = LoginStatusSetting::LoginMode;
using Stage = Quillamor::Mgrs::GameMgr::GameStage;

TEST_F(ProfilePopupTest, AccountButtonsFollowTheLoginModeAndTakeTapsOnlyOutsideARoom) {
    struct Case {
        LoginMode mode;
        Stage stage;
        bool bindShown, signOutShown, interactable;
    } cases[] = {
        {LoginMode::Device, Stage::Lobby, true, false, true},    {LoginMode::Device, Stage::InGame, true, false, false},
        {LoginMode::Facebook, Stage::Lobby, false, true, true},  {LoginMode::Facebook, Stage::InGame, false, true, false},
        {LoginMode::AppleID, Stage::Lobby, true, false, true},   {LoginMode::AppleID, Stage::InGame, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " stage " << static_cast<int>(c.stage));
        playerInfo->SetLoginModePlayer(c.mode);
        gameMgr->currentStge(c.stage);
        OpenPopup(Tab::PageOne);
        auto& tab = ProfileTab();
        EXPECT_EQ(Shown(tab._fbBindAccBtn.Get()), c.bindShown);
        EXPECT_EQ(Shown(tab._fbSignOutBtn.Get()), c.signOutShown);
        EXPECT_FALSE(Shown(tab._appleBindAccBtn.Get()));
        EXPECT_FALSE(Shown(tab._appleSignOutBtn.Get()));
        EXPECT_EQ(tab._fbBindAccBtn->interactable, c.interactable);
        EXPECT_EQ(tab._fbSignOutBtn->interactable, c.interactable);
        if (c.stage == Stage::Lobby && c.mode != LoginMode::AppleID) Shoot(c.mode == LoginMode::Device ? "profile_tab" : "profile_tab_facebook");
        popup->ManuallyClose();
        Step();
    }
}

TEST_F(ProfilePopupTest, TheProfileTabShowsTheServersPlayerWithMoneyAndCountedNumbers) {
    OpenPopup(Tab::PageOne);
    auto& tab = ProfileTab();
    EXPECT_TRUE(Shown(&tab));
    EXPECT_FALSE(Shown(popup->_tabObj.at(1).Get()));
    EXPECT_FALSE(Shown(popup->_tabObj.at(2).Get()));
    EXPECT_EQ(tab._coinTxt->text, "123,456,789");
    EXPECT_EQ(tab._playerIdTxt->text, std::string("ID: ") + kPlayerId);
    EXPECT_EQ(tab._uiStatisticsPart._totalSpinTxt->text, "0");
    EXPECT_EQ(tab._uiStatisticsPart._totalGainedTxt->text, "9,876,543");
    EXPECT_EQ(tab._uiStatisticsPart._fdCountTxt->text, "0");
    ASSERT_TRUE(tab.icon);
    auto* avatar = tab.icon.Get();
    popup->ReInit();
    EXPECT_EQ(tab.icon.Get(), avatar) << "the avatar is made once";
    EXPECT_EQ(tab.icon->gameObject()->parent(), tab.iconPos->gameObject());
}

TEST_F(ProfilePopupTest, NamesShowCutAndAsPlainText) {
    struct Case {
        std::string serverName, shown;
    } cases[] = {
        {"Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst"},
        {"ÄÖÜäöüßÉÈÊËéèêëÀÁÂÃàáâ", "ÄÖÜäöüßÉÈÊËéèêëÀÁÂÃà..."},
        {"<b>Bold</b>", "<b>Bold</b>"},
        {"<color=red>Red</color>", "<color=red>Red</colo..."},
        {"Tab\tNew\nLine", "Tab New Line"},
        {kSeedName, "Abcdefghijklmnopqrst..."},
    };
    OpenPopup(Tab::PageOne);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverName);
        RenameAtServer(c.serverName, CB([this] { popup->ReInit(); }));
        EXPECT_EQ(ProfileTab()._displayNameTxt->text, c.shown);
        EXPECT_FALSE(ProfileTab()._displayNameTxt->richText);
    }
}

TEST_F(ProfilePopupTest, TheRenameButtonStandsAfterTheName) {
    OpenPopup(Tab::PageOne);
    auto& tab = ProfileTab();
    auto* name = tab._displayNameTxt->gameObject()->GetComponent<quill::ui::RectTransform>();
    auto* button = tab._changeNameBtn->gameObject()->GetComponent<quill::ui::RectTransform>();
    EXPECT_FLOAT_EQ(button->anchoredPosition.x, name->anchoredPosition.x + 23 * tab._displayNameTxt->fontSize * quill::ui::kHeadlessAdvancePerFontSize);
    EXPECT_FLOAT_EQ(button->anchoredPosition.y, name->anchoredPosition.y);
}

TEST_F(ProfilePopupTest, TheNotificationSwitchSavesOffAndReopensOff) {
    OpenPopup(Tab::PageThree);
    auto& settings = SettingTab();
    EXPECT_TRUE(Shown(&settings));
    EXPECT_FALSE(settings.txt_version->text.empty());
    ASSERT_TRUE(settings._toogleNotificationBtn->IsOn());
    Shoot("profile_settings");
    ASSERT_TRUE(Tap(*settings._toogleNotificationBtn.Get()));
    EXPECT_FALSE(popup->Data()->_isNotificationOn);
    EXPECT_EQ(Quillamor::Mgrs::PlayerPrefsMgr::instance()->LoadPlayerPrefsInt(Common::PLAYER_PREFS_INT_LOCAL_NOTIFICATION_ON_OFF), 0);
    EXPECT_EQ(settings._toogleNotificationBtn->_btnImg->sprite, settings._toogleNotificationBtn->_toggleOffSprite);
    Shoot("profile_settings_notification_off");
    popup->ManuallyClose();
    Step();
    OpenPopup(Tab::PageThree, Quillamor::Mgrs::PlayerPrefsMgr::instance()->LoadPlayerPrefsBool(Common::PLAYER_PREFS_INT_LOCAL_NOTIFICATION_ON_OFF));
    EXPECT_FALSE(SettingTab()._toogleNotificationBtn->IsOn());
    EXPECT_EQ(SettingTab()._toogleNotificationBtn->_btnImg->sprite, SettingTab()._toogleNotificationBtn->_toggleOffSprite);
}

TEST_F(ProfilePopupTest, MusicAndSoundSwitchesSwitchTheAudio) {
    auto* audioObject = world.CreateObject("AudioMgr");
    auto* audio = audioObject->AddComponent<Quillamor::Mgrs::AudioMgr>();
    audio->_bgmHandler = audioObject->AddComponent<Quillamor::Mgrs::AudioMgr_BGMHandler>();
    audio->_sfxHandler = audioObject->AddComponent<Quillamor::Mgrs::AudioMgr_SFXHandler>();
    Step();
    ASSERT_TRUE(audio->_bgmHandler->IsBGMOn());
    ASSERT_TRUE(audio->_sfxHandler->IsSFXOn());
    OpenPopup(Tab::PageThree);
    ASSERT_TRUE(Tap(*SettingTab()._toggleBGMBtn.Get()));
    EXPECT_FALSE(audio->_bgmHandler->IsBGMOn());
    EXPECT_FALSE(popup->Data()->_isBGMOn);
    EXPECT_TRUE(audio->_sfxHandler->IsSFXOn());
    ASSERT_TRUE(Tap(*SettingTab()._toggleSFXBtn.Get()));
    EXPECT_FALSE(audio->_sfxHandler->IsSFXOn());
    EXPECT_FALSE(popup->Data()->_isSFXOn);
    ASSERT_TRUE(Tap(*SettingTab()._toggleBGMBtn.Get()));
    EXPECT_TRUE(audio->_bgmHandler->IsBGMOn());
    EXPECT_TRUE(popup->Data()->_isBGMOn);
}

TEST_F(ProfilePopupTest, TabButtonsSwitchThroughTheTaskRunner) {
    OpenPopup(Tab::PageOne);
    auto* settingsButton = popup->gameObject()->Find("Window/Tabs/Setting");
    ASSERT_NE(settingsButton, nullptr);
    ASSERT_TRUE(Tap(*settingsButton->GetComponent<quill::ui::Button>()));
    EXPECT_TRUE(Shown(&ProfileTab())) << "the switch waits for its carrier task";
    ASSERT_TRUE(StepUntil([&] { return Shown(&SettingTab()); }, 30));
    EXPECT_FALSE(Shown(&ProfileTab()));
}

TEST_F(ProfilePopupTest, TheTermsButtonOpensTheTermsPage) {
    Common::URL_TNC = "https://example.test/terms";
    OpenPopup(Tab::PageThree);
    auto* terms = popup->gameObject()->Find("Window/SettingTab/Terms");
    ASSERT_NE(terms, nullptr);
    ASSERT_TRUE(Tap(*terms->GetComponent<quill::ui::Button>()));
    EXPECT_EQ(device->LastOpenedURL(), "https://example.test/terms");
}

TEST_F(ProfilePopupTest, TheFacebookSignOutForgetsTheLoginClosesEveryPopupAndShowsTheLoginScreen) {
    LoginStatusSetting::instance()->changeMode(LoginMode::Facebook);
    playerInfo->SetLoginModePlayer(LoginMode::Facebook);
    OpenPopup(Tab::PageOne);
    const int logOuts = signOut->journal->facebookLogOuts;
    ASSERT_FALSE(apiMgr->_accessToken.empty());
    ASSERT_TRUE(Tap(*ProfileTab()._fbSignOutBtn.Get()));
    ASSERT_TRUE(StepUntil([&] { return views->currentViewType() == Quillamor::Mgrs::UIMgr_UIViewHandler::UIViewType::UIMain; }, 60));
    EXPECT_EQ(LoginStatusSetting::instance()->Mode, LoginMode::Unknown);
    EXPECT_EQ(signOut->journal->facebookLogOuts, logOuts + 1);
    EXPECT_FALSE(popup) << "the popup went with the sign-out";
    EXPECT_TRUE(apiMgr->_accessToken.empty() && apiMgr->_refreshToken.empty()) << "the login's tokens are forgotten";
}

TEST_F(ProfilePopupTest, TheBindWarningShowsItsMessageAndItsCancelClosesIt) {
    const std::string message = "This Facebook account belongs to another player. Log in to it?";
    quill::engine::Ref<Quillamor::UIs::UIPopupFBBindFailWarning> warning = OpenBindWarning(message);
    ASSERT_TRUE(warning) << log.Text();
    EXPECT_EQ(warning->_warningMsgTxt->text, message);
    EXPECT_FALSE(warning->_warningMsgTxt->richText);
    EXPECT_EQ(warning->_confirmButtons.size(), 1u) << "Cancel is its only close button";
    Shoot("fb_bind_fail_warning");
    ASSERT_TRUE(Tap(*warning->gameObject()->Find("Window/Cancel")->GetComponent<quill::ui::Button>()));
    Step();
    EXPECT_FALSE(warning) << log.Text();
}

}  // namespace
}  // namespace Quillamor::Profile::Testing
