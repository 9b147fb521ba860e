/*
 * Creates a UI object and stretches its rect over the parent's.
 */
#include "core/ui/full_screen_object.h"

#include "platform/engine/world.h"
#include "platform/ui/rect_transform.h"

namespace Quillamor::UIs {

quill::engine::GameObject* CreateFullScreenObject(quill::engine::World& world, std::string name,
                                                  quill::engine::GameObject* parent) {
    quill::engine::GameObject* object = world.CreateObject(std::move(name), parent);
    auto* rect = object->AddComponent<quill::ui::RectTransform>();
    // Anchors on opposite corners make the size follow the parent's, and the zero delta adds
    // nothing to it.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return object;
}

}  // namespace Quillamor::UIs
