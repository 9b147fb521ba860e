#pragma once

#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_base_msg_prefab.h"
#include "platform/engine/handles.h"
#include "platform/ui/text.h"

// The box of a mission completed: the mission's name.
class UIOverlayBar_NoticeBar_MissionCompletePrefab final : public UIOverlayBar_NoticeBar_BaseMsgPrefab {
    QUILL_COMPONENT(UIOverlayBar_NoticeBar_MissionCompletePrefab)
public:
    quill::engine::Ref<quill::ui::Text> _missionNameTxt;  // plain text

    void Init(const MessageInfo& message) override;

    void Fields(quill::engine::FieldVisitor& v) override;
};
