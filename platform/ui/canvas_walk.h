#pragma once

#include <cstdint>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/input_path.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"

namespace quill::ui {

// Where an object draws: the order of the canvas it draws in, then that canvas's place in the
// walk (later canvases of the same order draw over earlier ones), then its own place in the walk
// (later objects draw over earlier ones).
struct DrawKey {
    int32_t order = 0;
    uint32_t canvas = 0;
    uint32_t index = 0;
    friend auto operator<=>(const DrawKey&, const DrawKey&) = default;
};

// One active object on a shown canvas, as the walk meets it.
struct WalkNode {
    engine::GameObject& object;
    const WalkNode* parent;  // null for a root canvas
    RectSpace space;
    InputPath path;
    DrawKey key;
    int depth;  // 0 for a root canvas
    ClipRect clip;       // what the masks above keep this object's drawing and taps to
    ClipRect clipBelow;  // the same for its children: narrowed to its rect when it masks
};

namespace detail {

inline ClipRect ClipBelow(engine::GameObject& object, const RectSpace& space, const ClipRect& clip) {
    const RectMask2D* mask = ExactComponent<RectMask2D>(object);
    return mask != nullptr && mask->enabled() ? clip.Within(space.ScreenRect()) : clip;
}

template <class Enter, class Leave>
void WalkFrom(engine::GameObject& object, const WalkNode* parent, uint32_t& counter, Enter& enter, Leave& leave) {
    if (!object.activeInHierarchy()) return;
    const Canvas* canvas = ExactComponent<Canvas>(object);
    if (parent == nullptr && canvas == nullptr) {  // above every canvas: look further down
        for (engine::GameObject* child : object.children()) WalkFrom(*child, nullptr, counter, enter, leave);
        return;
    }
    if (canvas != nullptr && !canvas->enabled()) return;  // draws nothing, takes nothing
    uint32_t index = counter++;
    InputPath above = parent != nullptr ? parent->path
                      : object.parent() != nullptr ? InputPathOf(*object.parent())
                                                   : InputPath{};
    DrawKey key = parent != nullptr ? parent->key : DrawKey{};
    if (canvas != nullptr && (parent == nullptr || canvas->overrideSorting)) key = {canvas->sortingOrder, index, 0};
    key.index = index;
    RectSpace space = parent != nullptr ? ChildSpace(object, parent->space) : SpaceOf(object);
    ClipRect clip = parent != nullptr ? parent->clipBelow : ClipRect{};
    WalkNode node{object, parent, space, above.Enter(object), key, parent != nullptr ? parent->depth + 1 : 0, clip, ClipBelow(object, space, clip)};
    if (!enter(node)) return;
    for (engine::GameObject* child : object.children()) WalkFrom(*child, &node, counter, enter, leave);
    leave(node);
}

}  // namespace detail

// Walks every active object on a shown canvas, from each root canvas down, parents before
// children, in hierarchy order: `enter(node)` before the children (false skips them), `leave(node)`
// after. Neither may change the hierarchy.
template <class Enter, class Leave>
void WalkCanvases(engine::World& world, Enter&& enter, Leave&& leave) {
    uint32_t counter = 0;
    for (engine::GameObject* root : world.Roots()) detail::WalkFrom(*root, nullptr, counter, enter, leave);
}

template <class Enter>
void WalkCanvases(engine::World& world, Enter&& enter) {
    WalkCanvases(world, enter, [](const WalkNode&) {});
}

}  // namespace quill::ui
