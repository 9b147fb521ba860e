#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/framework/interfaces.h"
#include "core/popups/data_ui_popup_msg.h"
#include "core/popups/event_popup_confirm_button.h"
#include "core/popups/popup_lifecycle.h"
#include "core/popups/ui_popup_base.h"
#include "platform/anim/clip_player.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/delegate.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"

namespace Quillamor::UIs {

// A popup entered with a record of type T. Entering logs, switches to the popup's own music, plays
// the "OnEnter" clip the first time and hands the confirm buttons a record that closes the popup.
// Closing restores the music, hides the clean-up objects, runs the caller's close callback, has
// the handler forget the popup and destroys it.
//
// The caller's close callback runs at most once per popup: an auto-close that has called it leaves
// the popup open, and the later close does not call it again. Once a close has begun, later closes
// (a second button in the same frame, a close-all from the callback) only log and restore the
// music, so the handler never forgets the popup twice.
template <class T>
class GenericUIPopup : public UIPopupBase, public Quillamor::Frameworks::Interfaces::IUIPopup<T> {
    static_assert(std::is_base_of_v<Quillamor::Data::UIPopups::DataUIPopupMsg, T>, "popup records derive DataUIPopupMsg");

public:
    using Clip = std::shared_ptr<quill::audio::AudioClip>;
    static constexpr std::string_view ONENTER_ANIMATION_NAME = "OnEnter";

    Clip BGMClip;  // this popup's music; may be unset
    std::vector<quill::engine::Ref<Quillamor::Events::EventPopupConfirmButton>> _confirmButtons;
    quill::engine::Ref<quill::ui::Image> BG_underLayer;
    bool _isAutoClose = false;
    float _timeToAutoClose = 10.0f;
    std::vector<quill::engine::ObjectRef> _cleanUpObjsBeforeExit;

    const std::shared_ptr<T>& Data() const { return _data; }

    void OnEnter(std::shared_ptr<T> data) override {
        LogPopupStep("OnEnter", *this);
        _data = std::move(data);
        checkBGM();
        if (!_isAddOnEndToData) {
            _isAddOnEndToData = true;
            if (_animation && _animation->HasClip(ONENTER_ANIMATION_NAME)) playEntryAnimation();
        }
        auto closing = std::make_shared<Quillamor::Data::UIPopups::DataUIPopupMsg>();
        closing->_confirmDelegate =
            quill::engine::Callback<>::Method<GenericUIPopup>(this, &GenericUIPopup::ManuallyClose);
        for (const auto& button : _confirmButtons)
            if (button) button->Init(closing);
    }

    void OnExit() override {
        LogPopupStep("OnExit", *this);
        playOrginBMG();
        if (_isProcessingOnExit) return;
        _isProcessingOnExit = true;
        for (const quill::engine::ObjectRef& object : _cleanUpObjsBeforeExit)
            if (object) object->SetActive(false);
        CallCloseCallbackOnce();
        CleanUpBeforeExit();
    }

    virtual void ManuallyClose() {
        StopAllRoutines();
        OnExit();
    }

    void Fields(quill::engine::FieldVisitor& v) override {
        v("BGMClip", BGMClip);
        v("_confirmButtons", _confirmButtons);
        v("BG_underLayer", BG_underLayer);
        v("_isAutoClose", _isAutoClose);
        v("_timeToAutoClose", _timeToAutoClose);
        v("_cleanUpObjsBeforeExit", _cleanUpObjsBeforeExit);
    }

protected:
    void Awake() override {
        _animation = GetComponent<quill::anim::ClipPlayer>();
        if (_animation && _animation->HasClip(ONENTER_ANIMATION_NAME))
            _animation->RemoveClipEvents(ONENTER_ANIMATION_NAME);
    }

    void OnEnable() override {
        if (_isAutoClose) StartRoutine(AutoCloseCoroutine());
    }

    virtual void playEntryAnimation() {
        _animation->State(ONENTER_ANIMATION_NAME)->speed = 1.5f;
        _animation->Play(ONENTER_ANIMATION_NAME);
    }

    // Remembers the music that played before the popup's own, once.
    virtual void checkBGM() {
        if (!BGMClip) return;
        if (!orginClip) orginClip = CurrentMusic();
        PlayPopupMusic(BGMClip);
    }

    virtual void playOrginBMG() {
        if (orginClip) PlayPopupMusic(orginClip);
    }

    // The exit guard stays set: the object is on its way out, and every later close must stop at
    // the guard.
    virtual void CleanUpBeforeExit() {
        LogPopupStep("CleanUpBeforeExit", *this);
        ForgetPopup(*this);
        world().Destroy(gameObject());
    }

    // With a close callback the popup only reports the time is up and stays open.
    virtual quill::engine::Routine AutoCloseCoroutine() {
        co_await quill::engine::WaitForSeconds{_timeToAutoClose};
        if (_data && _data->_confirmDelegate) {
            CallCloseCallbackOnce();
            co_return;
        }
        OnExit();
    }

    quill::engine::Ref<quill::anim::ClipPlayer> _animation;
    std::shared_ptr<T> _data;
    bool _isAddOnEndToData = false;
    bool _isProcessingOnExit = false;
    Clip orginClip;

private:
    void CallCloseCallbackOnce() {
        if (_closeCallbackCalled) return;
        const std::shared_ptr<T> data = _data;  // the callback may enter the popup anew
        if (!data || !data->_confirmDelegate) return;
        _closeCallbackCalled = true;
        data->_confirmDelegate();
    }

    bool _closeCallbackCalled = false;
};

}  // namespace Quillamor::UIs
