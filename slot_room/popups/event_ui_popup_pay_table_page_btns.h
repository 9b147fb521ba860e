#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupPayTable;
}

namespace Quillamor::Events {

// The pay table's page buttons: the button's own click handling, then the next or previous page.
class EventUIPopupPayTable_NextPageBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupPayTable_NextPageBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupPayTable> _payTablePopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

class EventUIPopupPayTable_PreviosPageBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupPayTable_PreviosPageBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupPayTable> _payTablePopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
