/*
 * Combines the groups on an object and its ancestors into one state, passed from the root
 * downwards.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/exact_component.h"
#include "platform/ui/rect.h"

namespace quill::ui {

void CanvasGroup::Fields(engine::FieldVisitor& v) {
    v("alpha", _alpha);
    v("interactable", interactable);
    v("blocksRaycasts", blocksRaycasts);
    v("ignoreParentGroups", ignoreParentGroups);
    // A visitor that writes the field bypasses SetAlpha, so the range is restored here.
    SetAlpha(_alpha);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

GroupState GroupState::Enter(const engine::GameObject& object) const {
    GroupState state = *this;
    for (const auto& component : object.components()) {
        const auto* group = AsExactly<CanvasGroup>(*component);
        if (group == nullptr || !group->enabled()) continue;
        // The reset must come before this group's own values are applied: under a state of alpha
        // 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
        if (group->ignoreParentGroups) state = {};
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

GroupState GroupStateOf(const engine::GameObject& object) {
    GroupState above = object.parent() != nullptr ? GroupStateOf(*object.parent()) : GroupState{};
    return above.Enter(object);
}

}  // namespace quill::ui
