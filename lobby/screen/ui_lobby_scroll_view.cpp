#include "lobby/screen/ui_lobby_scroll_view.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/layout_group.h"

namespace Quillamor::UIs {

void UILobbyScrollView::Fields(quill::engine::FieldVisitor& v) {
    v("_scrollRect", _scrollRect);
    v("_leftBorder", _leftBorder);
    v("_rightBorder", _rightBorder);
    v("_leftBorderValue", _leftBorderValue);
    v("_rightBorderValue", _rightBorderValue);
}

void UILobbyScrollView::FitContentToRows() {
    quill::ui::ScrollRect* scroll = _scrollRect.Get();
    quill::ui::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    if (content == nullptr) return;
    const quill::ui::Vec2 size = content->rect().size;
    const float viewWidth = size.x - content->sizeDelta.x;
    float widest = viewWidth;
    for (quill::engine::GameObject* row : content->gameObject()->children()) {
        if (!row->activeSelf()) continue;
        if (auto* group = row->GetComponent<quill::ui::LayoutGroup>()) widest = std::max(widest, group->PreferredSize(size).x);
    }
    content->sizeDelta.x = widest - viewWidth;
    scroll->SetHorizontalNormalizedPosition(0);
    _scrollViewNoralizedPosition = -1;
}

void UILobbyScrollView::Update() {
    quill::ui::ScrollRect* scroll = _scrollRect.Get();
    if (scroll == nullptr) return;
    // Nothing to scroll to: an arrow would point at nothing.
    const float x = ContentOverflows() ? scroll->horizontalNormalizedPosition() : -1;
    if (x == _scrollViewNoralizedPosition) return;
    _scrollViewNoralizedPosition = x;
    const bool overflows = x >= 0;
    if (UILobbyScrollViewBorder* left = _leftBorder.Get()) left->Toogle(overflows && x >= _leftBorderValue);
    if (UILobbyScrollViewBorder* right = _rightBorder.Get()) right->Toogle(overflows && _rightBorderValue >= x);
}

bool UILobbyScrollView::ContentOverflows() {
    quill::ui::RectTransform* content = _scrollRect->content.Get();
    return content != nullptr && content->sizeDelta.x > 0;
}

}  // namespace Quillamor::UIs
