#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/popups/generic_ui_popup.h"
#include "features/inbox/data_ui_popup_mission.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"

namespace Quillamor::UIs {

class UIPopupMission_MissionPrefab;

// The main and the daily missions, one tab each. Entering builds a row per mission and shows the
// current tab a tenth of a second later; a claimed row leaves the list of the tab shown.
class UIPopupMission : public GenericUIPopup<Quillamor::Data::UIPopups::DataUIPopupMission> {
    QUILL_COMPONENT(UIPopupMission)
public:
    enum class MissionPopupTab : int32_t { Mission = 0, DailyMission = 1 };

    quill::engine::Ref<UIPopupMission_MissionPrefab> _missionPrefab;  // the row template
    quill::engine::ObjectRef _missionParent;
    quill::engine::ObjectRef _missionPanelContent;
    quill::engine::ObjectRef _dailyMissionParent;
    quill::engine::ObjectRef _dailyMissionPanelContent;
    std::vector<quill::engine::ObjectRef> _tabObj;  // the panels, indexed by MissionPopupTab

    void OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupMission> data) override;
    void OnExit() override;

    // Destroys the rows there are and builds one per mission of the record, main then daily.
    void PreparePanels();
    void ToggleTab(MissionPopupTab tab);
    // A claimed row: gone when it is on the tab shown.
    void onMissionRedreemed(UIPopupMission_MissionPrefab* row);

    MissionPopupTab CurrentTab() const { return _curMissionPopupTab; }
    const std::vector<quill::engine::Ref<UIPopupMission_MissionPrefab>>& MissionRows() const { return _missionPrefabInstances; }
    const std::vector<quill::engine::Ref<UIPopupMission_MissionPrefab>>& DailyMissionRows() const {
        return _dailyMissionPrefabInstances;
    }

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    using Rows = std::vector<quill::engine::Ref<UIPopupMission_MissionPrefab>>;

    quill::engine::Routine InitCoroutine();
    void BuildRows(const std::vector<Quillamor::API::PlayerMissionReply::MissionInfo>& missions, const quill::engine::ObjectRef& parent,
                   Rows& rows);
    Rows& RowsOf(MissionPopupTab tab);

    MissionPopupTab _curMissionPopupTab = MissionPopupTab::Mission;
    Rows _missionPrefabInstances;
    Rows _dailyMissionPrefabInstances;
};

}  // namespace Quillamor::UIs
