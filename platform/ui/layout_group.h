#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_anchor.h"

namespace quill::ui {

struct RectOffset {
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    void Fields(engine::FieldVisitor& v) {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
    Vec2 total() const { return {static_cast<float>(left + right), static_cast<float>(top + bottom)}; }
    Vec2 topLeft() const { return {static_cast<float>(left), static_cast<float>(top)}; }
};

// Places the active children that have a rect transform inside this object's rect, in sibling
// order; inactive children keep their place and take none. Layouts run when the canvases update
// (every frame's end, or UpdateCanvases). A placed child is anchored at the group's upper-left
// corner with its size in its size delta.
class LayoutGroup : public engine::Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void Arrange(Vec2 ownSize) = 0;
    // The size that holds every placed child with the padding, for a content-size fitter.
    virtual Vec2 PreferredSize(Vec2 ownSize) const = 0;

protected:
    void LayoutFields(engine::FieldVisitor& v) {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's upper-left corner at `offset` from the group's upper-left corner, measured
    // right and down.
    static void PlaceChild(RectTransform& child, Vec2 offset, Vec2 size);
};

}  // namespace quill::ui
