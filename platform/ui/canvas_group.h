#pragma once

#include "platform/engine/component.h"

namespace quill::ui {

// Alpha and input switches for a whole subtree. Groups above multiply their alpha and and their
// switches, up to and including a group that ignores its parents. A disabled group counts for
// nothing.
class CanvasGroup final : public engine::Component {
    QUILL_COMPONENT(CanvasGroup)
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Fields(engine::FieldVisitor& v) override;
    float alpha() const { return _alpha; }
    void SetAlpha(float alpha);  // kept within 0..1

private:
    float _alpha = 1;
};

// What the groups at and above an object allow.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state below `object`, given the state above it.
    GroupState Enter(const engine::GameObject& object) const;
};

GroupState GroupStateOf(const engine::GameObject& object);

}  // namespace quill::ui
