#include "core/ui/views/fading_view.h"

#include "core/ui/fading/fading_controller.h"
#include "core/ui/full_screen_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

UIFading* BuildFadingView(quill::engine::GameObject& parent) {
    quill::engine::GameObject* root = CreateFullScreenObject(parent.world(), "UIFading", &parent);
    auto* animator = root->AddComponent<quill::anim::Animator>();
    animator->controller = Quillamor::Events::UIFading::FadingController();
    auto* handler = root->AddComponent<Quillamor::Events::UIFading::EventFadingHandler>();
    auto* view = root->AddComponent<UIFading>();
    quill::engine::GameObject* imageObject = CreateFullScreenObject(parent.world(), "FadingImage", root);
    auto* image = imageObject->AddComponent<quill::ui::Image>();
    image->SetColor({0, 0, 0, 1});
    imageObject->SetActive(false);
    handler->_animator = animator;
    handler->_fadingImg = image;
    view->_fadingHandler = handler;
    return view;
}

}  // namespace Quillamor::UIs
