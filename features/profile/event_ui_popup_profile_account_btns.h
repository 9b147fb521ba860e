#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "platform/ui/button.h"

namespace Quillamor::Events {

// A bind button: locked while its sign-in runs, given back when the sign-in fails.
class EventUIPopupProfileBindBtnBase : public EventGameButton {
public:
    quill::engine::Ref<quill::ui::Button> _btn;

    void OnClickButton() override;
    void ReleaseLockOnBtn();
    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    // Starts the sign-in, `onFail` running when it fails; false when there is none to start.
    virtual bool Reconnect(quill::engine::Callback<> onFail) = 0;
};

// Binds the account to Facebook.
class EventUIPopupProfileFBBindBtn : public EventUIPopupProfileBindBtnBase {
    QUILL_COMPONENT(EventUIPopupProfileFBBindBtn)
public:
    void Init() {}

protected:
    bool Reconnect(quill::engine::Callback<> onFail) override;
};

// Binds the account to an Apple ID.
class EventUIPopupProfileAppleBindBtn : public EventUIPopupProfileBindBtnBase {
    QUILL_COMPONENT(EventUIPopupProfileAppleBindBtn)

protected:
    bool Reconnect(quill::engine::Callback<> onFail) override;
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
