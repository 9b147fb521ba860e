#include "core/ui/fading/event_fading_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "core/ui/fading/fading_controller.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"

namespace Quillamor::Events::UIFading {

using Quillamor::Data::UIs::DataUIFading;

void EventFadingHandler::Execute(std::shared_ptr<DataUIFading> data) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::UI, std::string(TypeName()) + " Execute");
    EventFadingHandlerBase::Execute(data);
    quill::anim::Animator* animator = _animator.Get();
    if (!animator) {
        // Without its machine the fade would never end, and whoever waits for it would wait for ever.
        quill::engine::Console::Error("EventFadingHandler: no animator; the fade ends at once");
        data->EndAtOnce();
        return;
    }
    bool fadesIn = data->_fadingType == DataUIFading::UIFadingType::FadeIn;
    ShowFadingImage(true);
    SetFadingAlpha(fadesIn ? 1.0f : 0.0f);
    // The previous fade's flags must not carry a fade-out straight into its fade-in.
    animator->SetBool(kIsFadeOutNIn, false);
    animator->SetBool(kIsReadyToFadeIn, false);
    animator->speed = fadesIn ? data->_fadeInSpeed : data->_fadeOutSpeed;
    animator->Play(fadesIn ? kFadeInState : kFadeOutState);
}

void EventFadingHandler::ShowFadingImage(bool shown) {
    if (quill::ui::Image* image = _fadingImg.Get()) image->gameObject()->SetActive(shown);
}

void EventFadingHandler::SetFadingAlpha(float alpha) {
    if (quill::ui::Image* image = _fadingImg.Get()) image->SetAlpha(alpha);
}

void EventFadingHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_animator", _animator);
    v("_fadingImg", _fadingImg);
}

}  // namespace Quillamor::Events::UIFading
