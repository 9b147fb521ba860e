#include "core/buttons/event_fb_bind_btn.h"

#include "core/buttons/engine_button.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "core/ties/facebook_bind_flow.h"

namespace Quillamor::Events {

void EventFBBindBtn::Fields(quill::engine::FieldVisitor& v) {
    EventGameButton::Fields(v);
    v("btn", btn);
}

// A scene that leaves `btn` unset means this object's own button.
void EventFBBindBtn::Awake() {
    if (!btn) btn = EngineButtonOf(*this);
}

void EventFBBindBtn::ReleaseLockOnBtn() {
    if (btn) btn->interactable = true;
}

void EventFBBindBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (btn) btn->interactable = false;
    auto* flow = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IFacebookBindFlow>();
    if (flow == nullptr) {
        Quillamor::Mgrs::GameLogWarning(Quillamor::Mgrs::DebugMsgCategory::Facebook, "No Facebook bind flow to queue; the button is released");
        return ReleaseLockOnBtn();
    }
    flow->QueueBindButtonFlow(quill::engine::Callback<>::Method(this, &EventFBBindBtn::ReleaseLockOnBtn), onFBLogined);
}

}  // namespace Quillamor::Events
