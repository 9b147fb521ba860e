#pragma once

#include "platform/ui/layout_group.h"

namespace quill::ui {

// Children in a row (horizontal) or a column (vertical, top down), `spacing` apart, each keeping
// its size. The run as a whole, and each child across it, sit in the free space by the child
// alignment.
class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    void Fields(engine::FieldVisitor& v) override {
        LayoutFields(v);
        v("spacing", spacing);
    }
    void Arrange(Vec2 ownSize) override;
    Vec2 PreferredSize(Vec2 ownSize) const override;

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    // The sum of the children's sizes along the run with the spacing between them, and the
    // largest size across it.
    Vec2 Extent(const std::vector<RectTransform*>& children, Vec2 ownSize) const;
    int _axis;  // 0 a row, 1 a column
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
    QUILL_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
    QUILL_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace quill::ui
