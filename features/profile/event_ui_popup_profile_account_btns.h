#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

// Binds the account to Facebook: locked while the sign-in runs, given back when it fails.
class EventUIPopupProfileFBBindBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileFBBindBtn)
public:
    quill::engine::Ref<quill::ui::Button> _btn;

    void Init() {}
    void OnClickButton() override;
    void ReleaseLockOnBtn();
    void Fields(quill::engine::FieldVisitor& v) override;
};

// Binds the account to an Apple ID, as the Facebook one does.
class EventUIPopupProfileAppleBindBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileAppleBindBtn)
public:
    quill::engine::Ref<quill::ui::Button> _btn;

    void OnClickButton() override;
    void ReleaseLockOnBtn();
    void Fields(quill::engine::FieldVisitor& v) override;
};

// Signs out of Facebook and goes back to the login screen, closing every popup on the way so
// none acts for the signed-out player.
class EventUIPopupProfileFBLogoutBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileFBLogoutBtn)
public:
    void OnClickButton() override;
};

// Signs out of the Apple ID and goes back to the login screen, closing every popup.
class EventUIPopupProfileAppleLogoutBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileAppleLogoutBtn)
public:
    void OnClickButton() override;
};

// A bind button of the older layout: only the click's log line and sound.
class EventUIPopupProfileBindFBAccBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileBindFBAccBtn)
};

}  // namespace Quillamor::Events
