#pragma once

#include "core/buttons/event_game_button.h"
#include "features/boosters/ui_popup_props_type.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupProps;
}

namespace Quillamor::Events {

// A panel switch of the booster popup: shows the panel of its kind.
class EventUIPopupProps_TogglePanelBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProps_TogglePanelBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupProps> _propsPopupUI;
    Quillamor::UIs::UIPopupPropsType _propsType = Quillamor::UIs::UIPopupPropsType::None;

    void OnClickButton() override;

    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
