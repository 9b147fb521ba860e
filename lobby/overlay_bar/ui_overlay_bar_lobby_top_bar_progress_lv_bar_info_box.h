#pragma once

#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_bar_info_box.h"
#include "lobby/widgets/ui_element_base_progress_bar.h"
#include "lobby/widgets/ui_element_counting_text.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"

// The level bar's box: the experience bar and the coins the next level gives, which pulse in.
class UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox : public UIOverlayBar_LobbyTopBar_ProgressBarInfoBox {
    QUILL_COMPONENT(UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox)
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.1f;

    quill::engine::Ref<UIElement_CountingText> _expInfoTxt;
    quill::engine::Ref<UIElement_BaseProgressBar> _progressBar;
    quill::engine::Ref<quill::ui::Text> _nextLvupRewardTxt;

    void Init(const PlayerData& playerInfo) override;
    void reset() override;
    // "1,500 coins" for a gift of 1500, "----" for none (0, or a text that is no number).
    static std::string NextLevelRewardText(const std::string& giftAmount);

    void Fields(quill::engine::FieldVisitor& v) override;

private:
    void ShowReward(std::string text);

    quill::tween::Sequence _pulse;
};
