#include "features/inbox/ui_popup_mission.h"

#include <algorithm>

#include "features/inbox/tab_panels.h"
#include "features/inbox/ui_popup_mission_mission_prefab.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

namespace {

constexpr float kTabDelaySeconds = 0.1f;

}  // namespace

void UIPopupMission::OnEnter(std::shared_ptr<Quillamor::Data::UIPopups::DataUIPopupMission> data) {
    GenericUIPopup::OnEnter(std::move(data));
    StartRoutine(InitCoroutine());
}

void UIPopupMission::OnExit() { GenericUIPopup::OnExit(); }

quill::engine::Routine UIPopupMission::InitCoroutine() {
    PreparePanels();
    co_await quill::engine::WaitForSeconds{kTabDelaySeconds};
    ToggleTab(_curMissionPopupTab);
}

void UIPopupMission::PreparePanels() {
    for (Rows* rows : {&_missionPrefabInstances, &_dailyMissionPrefabInstances}) {
        for (const auto& row : *rows)
            if (row) world().Destroy(row->gameObject());
        rows->clear();
    }
    const auto& missions = Data() ? Data()->_playerMissionData : nullptr;
    if (!missions) return;
    BuildRows(missions->main, _missionParent, _missionPrefabInstances);
    BuildRows(missions->daily, _dailyMissionParent, _dailyMissionPrefabInstances);
}

void UIPopupMission::BuildRows(const std::vector<Quillamor::API::PlayerMissionReply::MissionInfo>& missions,
                               const quill::engine::ObjectRef& parent, Rows& rows) {
    if (!_missionPrefab) return;
    for (const auto& mission : missions) {
        quill::engine::GameObject* object = world().Instantiate(*_missionPrefab->gameObject(), parent.Get());
        object->SetActive(true);
        auto* row = object->GetComponent<UIPopupMission_MissionPrefab>();
        rows.emplace_back(row);
        row->Init(mission, this, quill::engine::Callback<UIPopupMission_MissionPrefab*>::Method(this, &UIPopupMission::onMissionRedreemed));
    }
}

void UIPopupMission::ToggleTab(MissionPopupTab tab) {
    ShowOnlyTab(_tabObj, static_cast<size_t>(tab));
    _curMissionPopupTab = tab;
}

UIPopupMission::Rows& UIPopupMission::RowsOf(MissionPopupTab tab) {
    return tab == MissionPopupTab::DailyMission ? _dailyMissionPrefabInstances : _missionPrefabInstances;
}

void UIPopupMission::onMissionRedreemed(UIPopupMission_MissionPrefab* row) {
    Rows& rows = RowsOf(_curMissionPopupTab);
    auto found = std::find_if(rows.begin(), rows.end(), [row](const auto& shown) { return shown.Get() == row; });
    if (row == nullptr || found == rows.end()) return;
    world().Destroy(row->gameObject());
    rows.erase(found);
}

void UIPopupMission::Fields(quill::engine::FieldVisitor& v) {
    GenericUIPopup::Fields(v);
    v("_missionPrefab", _missionPrefab);
    v("_missionParent", _missionParent);
    v("_missionPanelContent", _missionPanelContent);
    v("_dailyMissionParent", _dailyMissionParent);
    v("_dailyMissionPanelContent", _dailyMissionPanelContent);
    v("_tabObj", _tabObj);
    v("_curMissionPopupTab", _curMissionPopupTab);
}

}  // namespace Quillamor::UIs
