#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ui/ui_view.h"
#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_base_msg_prefab.h"
#include "platform/engine/handles.h"
#include "platform/engine/routine.h"
#include "platform/engine/template.h"
#include "platform/ui/rect_transform.h"
#include "server/ties/notice_bar.h"

// The overlay bar's notice bar: each notice of a message list that the message-notice store hands
// over becomes a box that slides in at the side, below the boxes still shown, one every 0.1 s.
// When a box leaves, those below it move up one after another to close the gap. Several lists
// may be shown at once; they share the column of boxes.
class UIOverlayBar_NoticeBar final : public Quillamor::UIs::UIView, public Quillamor::Mgrs::INoticeBar {
    QUILL_COMPONENT(UIOverlayBar_NoticeBar)
public:
    enum class MsgType : int32_t { None = 0, ThemeJackpot = 1, Mission = 2 };
    using ResponseData = Quillamor::API::PlayerMsgNoticeReply::ResponseData;

    static constexpr float kNextBoxSeconds = 0.1f;
    static constexpr float kNextRowSeconds = 0.2f;

    std::shared_ptr<quill::engine::Template> _themeJackpotNoticeBoxPrefab;
    std::shared_ptr<quill::engine::Template> _missionNoticeBoxPrefab;
    std::shared_ptr<quill::engine::Template> _missionProgressBoxPrefab;  // no message type shows it
    quill::engine::ObjectRef _noticeBoxParent;
    std::vector<quill::engine::Ref<quill::ui::RectTransform>> messagesList;  // the shown boxes, top first

    // The type a message's `msgType` names, whatever its case; `None` for any other.
    static MsgType TypeOf(std::string_view msgType);

    void ShowNoticeBox(std::shared_ptr<ResponseData> notices) override;
    void OnMessageStartClose(UIOverlayBar_NoticeBar_BaseMsgPrefab* box);

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    quill::engine::Routine ShowRoutine(std::shared_ptr<ResponseData> notices);
    quill::engine::Routine Restack();
    const std::shared_ptr<quill::engine::Template>& TemplateOf(MsgType type) const;
    // The box of that message placed below the shown ones, or null when its template makes none.
    UIOverlayBar_NoticeBar_BaseMsgPrefab* CreateBox(const quill::engine::Template& prefab, const UIOverlayBar_NoticeBar_BaseMsgPrefab::MessageInfo& message);
    float ShownHeight() const;
};
