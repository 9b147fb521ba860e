/*
 * Registers the screen components and the fade's state behaviours with one world. The components
 * go through the game's own registration, the behaviours into the registry of that world's
 * animation system.
 */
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
    RegisterGameComponents<Mgrs::UIMgr, Mgrs::UIMgr_UIViewHandler, Mgrs::ScreenTouchMgr, UICompanyLogo, UIEmpty,
                           UILoading, UIFading, Events::UIFading::EventFadingHandler>(world);
    quill::anim::BehaviourRegistry& behaviours = quill::anim::Animation(world).behaviours();
    // The fade's state machine refers to these four by name in its "behaviours" lists, so a
    // behaviour added there needs its registration here too.
    behaviours.Register<Events::UIFading::FadeOutClip>();
    behaviours.Register<Events::UIFading::FadeInClip>();
    behaviours.Register<Events::UIFading::EventFadeOutBehaviour>();
    behaviours.Register<Events::UIFading::EventFadeInBehaviour>();
}

}  // namespace Quillamor::UIs
