#pragma once

#include "core/buttons/event_game_button.h"
#include "core/framework/callbacks.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

// The button that binds the player's account to Facebook. A click locks it (non-interactable)
// and queues the bind flow (`IFacebookBindFlow`): the sign-in and the bind, whose failure
// releases the lock, then the player record and profile, then `onFBLogined`. After a successful
// binding it stays locked unless `onFBLogined` releases it.
class EventFBBindBtn : public EventGameButton {
    QUILL_COMPONENT(EventFBBindBtn)
public:
    CB onFBLogined;
    quill::engine::Ref<quill::ui::Button> btn;  // the engine button of this object

    void init(CB onLogined) { onFBLogined = std::move(onLogined); }
    // Makes the engine button interactable again.
    void ReleaseLockOnBtn();
    void OnClickButton() override;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace Quillamor::Events
