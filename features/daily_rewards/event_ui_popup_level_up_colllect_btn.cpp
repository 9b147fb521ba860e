#include "features/daily_rewards/event_ui_popup_level_up_colllect_btn.h"

#include "features/daily_rewards/ui_popup_level_up.h"

namespace Quillamor::Events {
namespace {

constexpr float kContinueSeconds = 10.0f;

}  // namespace

void Event_UIPopupLevelUp_ColllectBtn::Init(Quillamor::UIs::UIPopupLevelUp* popup) {
    _curLvUpUI = popup;
    StartRoutine(ContinueByItself());
}

quill::engine::Routine Event_UIPopupLevelUp_ColllectBtn::ContinueByItself() {
    co_await quill::engine::WaitForSeconds{kContinueSeconds};
    Fire();
}

void Event_UIPopupLevelUp_ColllectBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (isFired) return;
    StopAllRoutines();
    Fire();
}

void Event_UIPopupLevelUp_ColllectBtn::Fire() {
    isFired = true;
    if (_curLvUpUI) _curLvUpUI->Continue();
}

void Event_UIPopupLevelUp_ColllectBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("_curLvUpUI", _curLvUpUI);
    v("isFired", isFired);
}

}  // namespace Quillamor::Events
