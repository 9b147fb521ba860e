#pragma once

#include <cstdint>

#include "core/ui/ui_view.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/engine/handles.h"
#include "platform/engine/method_table.h"

// The lobby bottom bar: the claimable missions' and the free wheel spins' badges. The screen
// manager refreshes it by name ("Update" + a value of `UIOverlayBar_LobbyBottomBarFunctionType`).
class UIOverlayBar_LobbyBottomBar : public Quillamor::UIs::UIView {
    QUILL_COMPONENT(UIOverlayBar_LobbyBottomBar)
public:
    quill::engine::Ref<UIElement_CountingText> _missionNoticeTxt;
    quill::engine::ObjectRef _missionNoticeContainerObj;
    quill::engine::Ref<UIElement_CountingText> _wheelNoticeTxt;
    quill::engine::ObjectRef _wheelNoticeContainerObj;
    int32_t currentWheelAmount = 0;  // the free wheel spins shown last

    // Refreshes both badges by name.
    void Init();
    void UpdateMissionCount();
    // The inbox's free wheel spins, logged with the count shown before; the badge shows from 1 on.
    // Wheels gained past the loading fly to the wheel button.
    void UpdateFreeWheelCount();

    QUILL_METHODS(UIOverlayBar_LobbyBottomBar, Quillamor::UIs::UIView,
                  {"UpdateMissionCount", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyBottomBar::UpdateMissionCount)},
                  {"UpdateFreeWheelCount", quill::engine::MethodTable::Bind(&UIOverlayBar_LobbyBottomBar::UpdateFreeWheelCount)})

    void Fields(quill::engine::FieldVisitor& v) override;
};
