#include "core/ui/register.h"

#include "core/ui/fading/event_fade_in_behaviour.h"
#include "core/ui/fading/event_fade_out_behaviour.h"
#include "core/ui/fading/event_fading_handler.h"
#include "core/ui/fading/fading_clip.h"
#include "core/ui/screen_touch_mgr.h"
#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/anim/animation_system.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void RegisterComponents(quill::engine::World& world) {
    constexpr bool kNotInBundles = false;
    quill::engine::ComponentRegistry& types = world.registry();
    types.Register<Mgrs::UIMgr>(kNotInBundles);
    types.Register<Mgrs::UIMgr_UIViewHandler>(kNotInBundles);
    types.Register<Mgrs::ScreenTouchMgr>(kNotInBundles);
    types.Register<UICompanyLogo>(kNotInBundles);
    types.Register<UIEmpty>(kNotInBundles);
    types.Register<UILoading>(kNotInBundles);
    types.Register<UIFading>(kNotInBundles);
    types.Register<Events::UIFading::EventFadingHandler>(kNotInBundles);
    quill::anim::BehaviourRegistry& behaviours = quill::anim::Animation(world).behaviours();
    behaviours.Register<Events::UIFading::FadeOutClip>();
    behaviours.Register<Events::UIFading::FadeInClip>();
    behaviours.Register<Events::UIFading::EventFadeOutBehaviour>();
    behaviours.Register<Events::UIFading::EventFadeInBehaviour>();
}

}  // namespace Quillamor::UIs
