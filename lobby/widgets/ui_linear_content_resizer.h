#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/linear_layout_group.h"

// Sizes its rect along a row or a column to its layout group's children every frame: the sum of
// their sizes, one spacing per child and both paddings; the other side is set to 0. A frame whose
// child count equals `_lastCurCount` (an editor value the code never changes) leaves it.
template <class Group, int Axis>
class UILinearContentResizer : public quill::engine::Component {
public:
    quill::engine::Ref<Group> _layoutGroup;
    float _lastCurCount = 0;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_layoutGroup", _layoutGroup);
        v("_lastCurCount", _lastCurCount);
    }

protected:
    void Update() override;
};

class UIHorizontalContentResizer : public UILinearContentResizer<quill::ui::HorizontalLayoutGroup, 0> {
    QUILL_COMPONENT(UIHorizontalContentResizer)
};

class UIVerticalContentResizer : public UILinearContentResizer<quill::ui::VerticalLayoutGroup, 1> {
    QUILL_COMPONENT(UIVerticalContentResizer)
};
