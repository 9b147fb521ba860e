/*
 * Registers the profile popup and the bind warning through the shared helper, which keeps both
 * closed to content bundles.
 */
#include "features/profile/register_profile_components.h"

#include "features/profile/ui_popup_fb_bind_fail_warning.h"
#include "features/profile/ui_popup_profile.h"
#include "features/register_game_components.h"

namespace Quillamor::UIs {

void RegisterProfileComponents(quill::engine::World& world) {
    RegisterGameComponents<UIPopupProfile, UIPopupFBBindFailWarning>(world);
}

}  // namespace Quillamor::UIs
