#include "server/session/login_chain_buttons.h"

#include "server/session/task_ui_main_builders.h"

namespace Quillamor::Events::UIMain {

void EventGameStartButton::OnClickButton() {
    EventGameButton::OnClickButton();
    TaskUIMain_OnClickDeviceBtn{}.Init();
}

void Event_UIMainFBLoginBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    TaskUIMain_OnClickFBLoginBtn{}.Init();
}

}  // namespace Quillamor::Events::UIMain
