#pragma once

#include "lobby/screen/ui_lobby_scroll_view_border.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"
#include "platform/ui/scroll_rect.h"

namespace Quillamor::UIs {

// The lobby's rows as one view the player drags sideways, with an arrow at each end that shows
// while there is more to see on that side.
class UILobbyScrollView : public quill::engine::Component {
    QUILL_COMPONENT(UILobbyScrollView)
public:
    quill::engine::Ref<quill::ui::ScrollRect> _scrollRect;
    quill::engine::Ref<UILobbyScrollViewBorder> _leftBorder;
    quill::engine::Ref<UILobbyScrollViewBorder> _rightBorder;
    float _leftBorderValue = 0.01f;
    float _rightBorderValue = 0.99f;

    // Widens the content to its widest row (never narrower than the view), so rows longer than
    // the screen scroll, and shows their left ends.
    void FitContentToRows();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    bool ContentOverflows();

    float _scrollViewNoralizedPosition = -1;
};

}  // namespace Quillamor::UIs
