#pragma once

#include "core/buttons/event_game_button.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

namespace Quillamor::UIs {
class UIPopupLevelUp;
}

namespace Quillamor::Events {

// An info box's collect button: the box continues to the next level once, on a tap or by itself
// ten seconds after it was filled, whichever comes first.
class Event_UIPopupLevelUp_ColllectBtn : public EventGameButton {
    QUILL_COMPONENT(Event_UIPopupLevelUp_ColllectBtn)
public:
    quill::engine::Ref<Quillamor::UIs::UIPopupLevelUp> _curLvUpUI;
    bool isFired = false;  // the box's continuation has run

    void Init(Quillamor::UIs::UIPopupLevelUp* popup);
    void OnClickButton() override;

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    quill::engine::Routine ContinueByItself();
    void Fire();
};

}  // namespace Quillamor::Events
