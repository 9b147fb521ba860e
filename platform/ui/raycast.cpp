#include "platform/ui/raycast.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas_walk.h"
#include "platform/ui/graphic.h"

namespace quill::ui {

Graphic* GraphicAt(engine::World& world, Vec2 screenPoint) {
    Graphic* top = nullptr;
    DrawKey topKey;
    WalkCanvases(world, [&](const WalkNode& node) {
        if (top != nullptr && node.key < topKey) return true;
        if (!node.path.Receives()) return true;
        for (const auto& component : node.object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
            if (!node.space.ScreenRect().Contains(screenPoint) || !node.clip.Holds(screenPoint)) break;
            top = graphic;
            topKey = node.key;
            break;
        }
        return true;
    });
    return top;
}

Button* ButtonAt(engine::World& world, Vec2 screenPoint) {
    Graphic* hit = GraphicAt(world, screenPoint);
    // A disabled button is passed over and the climb goes on to the parents; `interactable` plays
    // no part here.
    for (engine::GameObject* o = hit != nullptr ? hit->gameObject() : nullptr; o != nullptr; o = o->parent())
        for (auto* button : o->GetComponents<Button>())
            if (button->enabled()) return button;
    return nullptr;
}

}  // namespace quill::ui
