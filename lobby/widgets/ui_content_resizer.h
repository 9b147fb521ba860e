#pragma once

#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/grid_layout_group.h"

// Sizes its rect to the children of its grid layout group every frame, so a scroll view fits its
// content: columns and rows by the grid's constraint, spacing counted once per column or row
// except for a single one. A fixed column or row count below 1 keeps the size and logs once.
class UIContentResizer : public quill::engine::Component {
    QUILL_COMPONENT(UIContentResizer)
public:
    quill::engine::Ref<quill::ui::GridLayoutGroup> _layoutGroup;  // its own object's when not set

    void Fields(quill::engine::FieldVisitor& v) override { v("_layoutGroup", _layoutGroup); }

protected:
    void Start() override;
    void Update() override;

private:
    bool _loggedBadCount = false;
};
