#pragma once

#include "core/buttons/event_game_button.h"
#include "features/inbox/ui_popup_mission.h"
#include "platform/engine/handles.h"

namespace Quillamor::Events {

// Shows its tab of the mission popup.
class EventUIPopupMissionSwitchTabBtn : public EventGameButton {
    QUILL_COMPONENT(EventUIPopupMissionSwitchTabBtn)
public:
    Quillamor::UIs::UIPopupMission::MissionPopupTab _selectedTab = Quillamor::UIs::UIPopupMission::MissionPopupTab::Mission;
    quill::engine::Ref<Quillamor::UIs::UIPopupMission> _missionPopUI;

    void OnClickButton() override;
    void Fields(quill::engine::FieldVisitor& v) override;
};

}  // namespace Quillamor::Events
