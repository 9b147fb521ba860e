/*
 * Lays children out in a row or column with one set of code, by working in run and cross
 * coordinates and swapping x and y for a column. The same extent calculation serves both placing
 * and the preferred size, so the two agree.
 */
#include "platform/ui/linear_layout_group.h"

#include <algorithm>

namespace quill::ui {
namespace {

// Vectors measured along the run and across it, for either axis.
float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float Across(Vec2 v, int axis) { return axis == 0 ? v.y : v.x; }
Vec2 FromRun(float along, float across, int axis) { return axis == 0 ? Vec2{along, across} : Vec2{across, along}; }

}  // namespace

Vec2 LinearLayoutGroup::Extent(const std::vector<RectTransform*>& children, Vec2 ownSize) const {
    float along = 0, across = 0;
    for (const RectTransform* child : children) {
        Vec2 size = child->SizeIn(ownSize);
        along += Along(size, _axis);
        across = std::max(across, Across(size, _axis));
    }
    // Three children spaced 10 apart add 20. The test also keeps the unsigned count from wrapping
    // when there are no children.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    return FromRun(along, across, _axis);
}

void LinearLayoutGroup::Arrange(Vec2 ownSize) {
    auto children = LayoutChildren();
    Vec2 inner = ownSize - padding.total();
    Vec2 align = AlignmentFromTopLeft(childAlignment);
    float run = Along(Extent(children, ownSize), _axis);
    // With width 300, padding 10 each side, a run of 200 and an alignment fraction of 0.5, the run
    // starts at 10 + 80 * 0.5 = 50.
    float at = Along(padding.topLeft(), _axis) + (Along(inner, _axis) - run) * Along(align, _axis);
    for (RectTransform* child : children) {
        // Read before PlaceChild, which changes the anchors and size delta this depends on.
        Vec2 size = child->SizeIn(ownSize);
        float across = Across(padding.topLeft(), _axis) + (Across(inner, _axis) - Across(size, _axis)) * Across(align, _axis);
        PlaceChild(*child, FromRun(at, across, _axis), size);
        at += Along(size, _axis) + spacing;
    }
}

Vec2 LinearLayoutGroup::PreferredSize(Vec2 ownSize) const {
    return Extent(LayoutChildren(), ownSize) + padding.total();
}

}  // namespace quill::ui
