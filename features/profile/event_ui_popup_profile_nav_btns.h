#pragma once

#include "core/buttons/event_game_button.h"
#include "core/settings/common.h"
#include "platform/engine/handles.h"

namespace Quillamor::UIs {
class UIPopupProfile;
}

namespace Quillamor::Events {

// Shows its tab of the profile popup, through the task runner.
class EventUIPopupProfileSwitchTabBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileSwitchTabBtn)
public:
    Common::UIPopupSwitch_Tab _selectedTab = Common::UIPopupSwitch_Tab::None;
    quill::engine::Ref<Quillamor::UIs::UIPopupProfile> _profilePopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowTab();
};

// Opens the terms and conditions page.
class EventUIPopupProfileSetting_GoToTNCBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupProfileSetting_GoToTNCBtn)
public:
    void OnClickButton() override;
};

}  // namespace Quillamor::Events
