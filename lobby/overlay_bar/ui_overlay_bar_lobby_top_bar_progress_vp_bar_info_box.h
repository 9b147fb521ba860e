#pragma once

#include <string>

#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_bar_info_box.h"
#include "lobby/widgets/ui_element_base_progress_bar.h"
#include "platform/ui/text.h"

// The VIP bar's box: the VIP points bar and the points as "gained/needed", or "Max" at the top.
class UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox : public UIOverlayBar_LobbyTopBar_ProgressBarInfoBox {
    QUILL_COMPONENT(UIOverlayBar_LobbyTopBar_ProgressVPBarInfoBox)
public:
    quill::engine::Ref<quill::ui::Text> _vpInfoTxt;
    quill::engine::Ref<UIElement_BaseProgressBar> _progressBar;

    void Init(const PlayerData& playerInfo) override;
    // "Max" when the next level needs 0 points and the player has at least that, else both
    // amounts cut to whole numbers: "120/300". Texts that are no number count as 0.
    static std::string VipPointsText(const std::string& vipExp, const std::string& nextVipLevelExp);

    void Fields(quill::engine::FieldVisitor& v) override;
};
