#pragma once

#include <memory>

#include "lobby/overlay_bar/ui_overlay_bar_notice_bar_base_msg_prefab.h"
#include "lobby/widgets/ui_element_player_icon.h"
#include "platform/engine/handles.h"
#include "platform/engine/template.h"
#include "platform/ui/text.h"

// The box of a theme jackpot won: the winner's name, the amount and the winner's face.
class UIOverlayBar_NoticeBar_ThemeJackpotPrefab final : public UIOverlayBar_NoticeBar_BaseMsgPrefab {
    QUILL_COMPONENT(UIOverlayBar_NoticeBar_ThemeJackpotPrefab)
public:
    static constexpr float kIconSide = 148;

    quill::engine::Ref<quill::ui::Text> _nameTxt;    // plain text
    quill::engine::Ref<quill::ui::Text> _amountTxt;  // styled by its own markup
    quill::engine::ObjectRef iconPos;
    std::shared_ptr<quill::engine::Template> iconPrefab;
    quill::engine::Ref<UIElement_PlayerIcon> icon;

    void Init(const MessageInfo& message) override;

    void Fields(quill::engine::FieldVisitor& v) override;
};
