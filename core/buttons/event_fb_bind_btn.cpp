#include "core/buttons/event_fb_bind_btn.h"

#include "core/buttons/engine_button.h"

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

}  // namespace Quillamor::Events
