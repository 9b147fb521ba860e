#include "core/ui/views/fading_view.h"

#include "core/ui/fading/fading_controller.h"
#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::UIs {
namespace {

quill::engine::GameObject* FullScreenObject(const char* name, quill::engine::GameObject& parent) {
    quill::engine::GameObject* object = parent.world().CreateObject(name, &parent);
    auto* rect = object->AddComponent<quill::ui::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return object;
}

}  // namespace

UIFading* BuildFadingView(quill::engine::GameObject& parent) {
    quill::engine::GameObject* root = FullScreenObject("UIFading", parent);
    auto* animator = root->AddComponent<quill::anim::Animator>();
    animator->controller = Events::UIFading::FadingController();
    auto* handler = root->AddComponent<Events::UIFading::EventFadingHandler>();
    auto* view = root->AddComponent<UIFading>();
    quill::engine::GameObject* imageObject = FullScreenObject("FadingImage", *root);
    auto* image = imageObject->AddComponent<quill::ui::Image>();
    image->SetColor({0, 0, 0, 1});
    imageObject->SetActive(false);
    handler->_animator = animator;
    handler->_fadingImg = image;
    view->_fadingHandler = handler;
    return view;
}

}  // namespace Quillamor::UIs
