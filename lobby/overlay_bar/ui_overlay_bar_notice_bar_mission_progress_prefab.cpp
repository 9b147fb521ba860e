#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_mission_progress_prefab.h"

void UIOverlayBar_NoticeBar_MissionProgressPrefab::Init(const MessageInfo& message) {
    if (_missionNameTxt) _missionNameTxt->text = message.detail1;
}

void UIOverlayBar_NoticeBar_MissionProgressPrefab::Fields(quill::engine::FieldVisitor& v) {
    UIOverlayBar_NoticeBar_BaseMsgPrefab::Fields(v);
    v("_missionNameTxt", _missionNameTxt);
    v("_progressTxt", _progressTxt);
    v("_progressImg", _progressImg);
}
