#pragma once

#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_base_msg_prefab.h"
#include "platform/engine/handles.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

// The box of a mission's progress: the mission's name over a progress bar. No message type
// chooses it yet, so the notice bar never shows one.
class UIOverlayBar_NoticeBar_MissionProgressPrefab final : public UIOverlayBar_NoticeBar_BaseMsgPrefab {
    QUILL_COMPONENT(UIOverlayBar_NoticeBar_MissionProgressPrefab)
public:
    quill::engine::Ref<quill::ui::Text> _missionNameTxt;  // plain text
    quill::engine::Ref<quill::ui::Text> _progressTxt;
    quill::engine::Ref<quill::ui::Image> _progressImg;

    void Init(const MessageInfo& message) override;

    void Fields(quill::engine::FieldVisitor& v) override;
};
