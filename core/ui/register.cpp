#include "core/ui/register.h"

#include "core/framework/register_game_components.h"
#include "core/ui/fading/event_fade_in_behaviour.h"
#include "core/ui/fading/event_fade_out_behaviour.h"
#include "core/ui/fading/event_fading_handler.h"
#include "core/ui/fading/fading_clip.h"
#include "core/ui/screen_touch_mgr.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/anim/animation_system.h"

namespace Quillamor::UIs {

void RegisterComponents(quill::engine::World& world) {
    RegisterGameComponents<Quillamor::Mgrs::UIMgr, Quillamor::Mgrs::UIMgr_UIViewHandler, Quillamor::Mgrs::ScreenTouchMgr, UICompanyLogo, UIEmpty,
                           UILoading, UIFading, Quillamor::Events::UIFading::EventFadingHandler>(world);
    quill::anim::BehaviourRegistry& behaviours = quill::anim::Animation(world).behaviours();
    behaviours.Register<Quillamor::Events::UIFading::FadeOutClip>();
    behaviours.Register<Quillamor::Events::UIFading::FadeInClip>();
    behaviours.Register<Quillamor::Events::UIFading::EventFadeOutBehaviour>();
    behaviours.Register<Quillamor::Events::UIFading::EventFadeInBehaviour>();
}

}  // namespace Quillamor::UIs
