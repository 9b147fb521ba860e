#include "lobby/widgets/ui_linear_content_resizer.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

template <class Group, int Axis>
void UILinearContentResizer<Group, Axis>::Update() {
    const Group* group = _layoutGroup.Get();
    const auto& children = gameObject()->children();
    auto* rect = GetComponent<quill::ui::RectTransform>();
    if (group == nullptr || rect == nullptr || static_cast<float>(children.size()) == _lastCurCount) return;
    float length = 0;
    for (quill::engine::GameObject* child : children)
        if (auto* childRect = child->GetComponent<quill::ui::RectTransform>()) length += Axis == 0 ? childRect->rect().width() : childRect->rect().height();
    length += group->spacing * static_cast<float>(children.size());
    length += static_cast<float>(Axis == 0 ? group->padding.left + group->padding.right : group->padding.top + group->padding.bottom);
    rect->sizeDelta = Axis == 0 ? quill::ui::Vec2{length, 0} : quill::ui::Vec2{0, length};
}

template class UILinearContentResizer<quill::ui::HorizontalLayoutGroup, 0>;
template class UILinearContentResizer<quill::ui::VerticalLayoutGroup, 1>;
