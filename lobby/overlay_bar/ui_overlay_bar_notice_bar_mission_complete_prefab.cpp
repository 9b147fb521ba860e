#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_mission_complete_prefab.h"

void UIOverlayBar_NoticeBar_MissionCompletePrefab::Init(const MessageInfo& message) {
    if (_missionNameTxt) _missionNameTxt->text = message.detail1;
}

void UIOverlayBar_NoticeBar_MissionCompletePrefab::Fields(quill::engine::FieldVisitor& v) {
    UIOverlayBar_NoticeBar_BaseMsgPrefab::Fields(v);
    v("_missionNameTxt", _missionNameTxt);
}
