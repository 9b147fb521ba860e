#include <array>

#include "app/popups/feature_rows.h"
#include "app/popups/open_popup.h"
#include "core/audio/audio_mgr.h"
#include "core/settings/common.h"
#include "core/settings/player_prefs.h"
#include "core/settings/player_prefs_mgr.h"
#include "features/profile/ui_popup_fb_bind_fail_warning.h"
#include "features/profile/ui_popup_profile.h"

namespace Quillamor::App {

namespace {

using namespace Quillamor::Data::UIPopups;
using Quillamor::Mgrs::PopUpUIType;
using Tab = Common::UIPopupSwitch_Tab;
using Quillamor::UIs::UIPopupBase;

// The notification switch; a switch never written is written as on and counts as on.
bool NotificationOn() {
    constexpr auto key = Common::PLAYER_PREFS_INT_LOCAL_NOTIFICATION_ON_OFF;
    Quillamor::Mgrs::PlayerPrefsMgr* prefs = Quillamor::Mgrs::PlayerPrefsMgr::instance();
    if (prefs == nullptr) return true;
    if (!PlayerPrefs().HasKey(key)) prefs->SavePlayerPrefs(key, int32_t{1});
    return prefs->LoadPlayerPrefsInt(key) == 1;
}

// The profile on one of its tabs with the switches as they are now; it closes by itself, without
// the request's close callback.
UIPopupBase* OpenProfileOnTab(PopupRequest& request, Tab tab) {
    auto record = std::make_shared<DataUIPopupProfile>();
    record->_selectedTab = tab;
    Quillamor::Mgrs::AudioMgr* audio = Quillamor::Mgrs::AudioMgr::instance();
    record->_isBGMOn = audio != nullptr && audio->_bgmHandler && audio->_bgmHandler->IsBGMOn();
    record->_isSFXOn = audio != nullptr && audio->_sfxHandler && audio->_sfxHandler->IsSFXOn();
    record->_isNotificationOn = NotificationOn();
    return OpenPopupWithOwnClose<Quillamor::UIs::UIPopupProfile>(request, Prefabs(request)._popupUIProfilePrefab,
                                                      PopupHolder::System, record);
}

UIPopupBase* OpenProfileSettings(PopupRequest& request) { return OpenProfileOnTab(request, Tab::PageThree); }
UIPopupBase* OpenProfile(PopupRequest& request) { return OpenProfileOnTab(request, Tab::PageOne); }
UIPopupBase* OpenProfileNews(PopupRequest& request) { return OpenProfileOnTab(request, Tab::PageTwo); }

UIPopupBase* OpenFBBindFailWarning(PopupRequest& request) {
    auto record = std::make_shared<DataUIPopupFBBindFailWarning>();
    record->_warningMsg = "Facebook is already connected.\n Login existing account?";
    return OpenPopup<Quillamor::UIs::UIPopupFBBindFailWarning>(request, Prefabs(request)._popupUIFBBindFailWarning,
                                                    PopupHolder::System, record);
}

constexpr std::array kRows{
    PopupRowEntry{PopUpUIType::Profile_TabSetting, OpenProfileSettings},
    PopupRowEntry{PopUpUIType::Profile_TabProfile, OpenProfile},
    PopupRowEntry{PopUpUIType::Profile_TabNewsNEvent, OpenProfileNews},
    PopupRowEntry{PopUpUIType::FBBindFailWarning, OpenFBBindFailWarning},
};

}  // namespace

std::span<const PopupRowEntry> ProfilePopupRows() { return kRows; }

}  // namespace Quillamor::App
