#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupPayTable;
}

namespace Quillamor::Events {

// A page button of the pay table: the button's own click handling, then its page turn.
class EventUIPopupPayTable_PageBtn : public EventGameButton {
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupPayTable> _payTablePopUI;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void TurnPage(void (Quillamor::UIs::UIPopupPayTable::*turn)());
};

class EventUIPopupPayTable_NextPageBtn : public EventUIPopupPayTable_PageBtn {
    QUILL_COMPONENT(EventUIPopupPayTable_NextPageBtn)
public:
    void OnClickButton() override;
};

class EventUIPopupPayTable_PreviosPageBtn : public EventUIPopupPayTable_PageBtn {
    QUILL_COMPONENT(EventUIPopupPayTable_PreviosPageBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
