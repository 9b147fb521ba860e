#pragma once

#include "core/buttons/event_game_button.h"
#include "core/framework/callbacks.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

// The button that binds the player's account to Facebook. It locks itself (non-interactable)
// while a binding runs; `onFBLogined` is told when a binding has succeeded.
class EventFBBindBtn : public EventGameButton {
    QUILL_COMPONENT(EventFBBindBtn)
public:
    CB onFBLogined;
    quill::engine::Ref<quill::ui::Button> btn;  // the engine button of this object

    void init(CB onLogined) { onFBLogined = std::move(onLogined); }
    // Makes the engine button interactable again.
    void ReleaseLockOnBtn();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Events
