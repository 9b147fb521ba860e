#include "features/profile/register_profile_components.h"

#include "core/framework/register_game_components.h"
#include "core/popups/plain_pictures.h"
#include "features/profile/event_ui_popup_profile_account_btns.h"
#include "features/profile/event_ui_popup_profile_change_player_name_btn.h"
#include "features/profile/event_ui_popup_profile_nav_btns.h"
#include "features/profile/event_ui_popup_profile_setting_toggle_btns.h"
#include "features/profile/ui_popup_fb_bind_fail_warning.h"
#include "features/profile/ui_popup_profile.h"
#include "features/profile/ui_popup_profile_profile_handler.h"
#include "features/profile/ui_popup_profile_setting_handler.h"

namespace Quillamor::UIs {

namespace {

// No settings art ships with the client yet: the switches' faces go by colour.
constexpr Quillamor::Mgrs::PlainPicture kProfilePictures[] = {
    {"profile_toggle_on", 0xFF3FA34D},
    {"profile_toggle_off", 0xFF5A5470},
};

}  // namespace

void RegisterProfileComponents(quill::engine::World& world) {
    using namespace Quillamor::Events;
    Quillamor::Mgrs::AddPlainPictures(world, kProfilePictures);
    RegisterGameComponents<UIPopupProfile, UIPopupProfile_ProfileHandler, UIPopupProfile_SettingHandler, UIPopupProfile_NewsNEvent,
                           UIPopupFBBindFailWarning, EventUIPopupFBBindFailWarningConfirmBtn, EventUIPopupProfileSwitchTabBtn,
                           EventUIPopupProfileChangePlayerNameBtn, EventUIPopupProfileFBBindBtn, EventUIPopupProfileAppleBindBtn,
                           EventUIPopupProfileFBLogoutBtn, EventUIPopupProfileAppleLogoutBtn, EventUIPopupProfileBindFBAccBtn,
                           EventUIPopupProfileSetting_GoToTNCBtn, EventUIPopupProfileSetting_BaseToggleBtn,
                           EventUIPopupProfileSetting_ToggleBGMBtn, EventUIPopupProfileSetting_ToggleSFXBtn>(world);
}

}  // namespace Quillamor::UIs
