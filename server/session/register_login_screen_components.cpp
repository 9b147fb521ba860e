#include "server/session/register_login_screen_components.h"

#include "core/framework/register_game_components.h"
#include "server/session/login_chain_buttons.h"
#include "server/session/ui_login_loading.h"
#include "server/session/ui_main.h"
#include "server/session/ui_progress_bar.h"

namespace Quillamor::UIs {

void RegisterLoginScreenComponents(quill::engine::World& world) {
    RegisterGameComponents<UIMain, UILoginLoading, UI_ProgressBar, Quillamor::Events::UIMain::EventGameStartButton,
                           Quillamor::Events::UIMain::Event_UIMainFBLoginBtn>(world);
}

}  // namespace Quillamor::UIs
