#include "lobby/overlay_bar/ui_overlay_bar_lobby_top_bar_progress_lv_bar_info_box.h"

#include <utility>

#include "lobby/widgets/decimal_text.h"
#include "platform/engine/delegate.h"
#include "platform/tween/shortcuts.h"

void UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox::Init(const PlayerData& playerInfo) {
    if (UIElement_BaseProgressBar* bar = _progressBar.Get()) bar->Init(playerInfo);
    if (_nextLvupRewardTxt) ShowReward(NextLevelRewardText(playerInfo.nextLevelGiftAssetAmount));
}

void UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox::reset() {
    if (UIElement_BaseProgressBar* bar = _progressBar.Get()) bar->resetProgressBar();
}

std::string UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox::NextLevelRewardText(const std::string& giftAmount) {
    const quill::data::Decimal amount = DecimalOrZero(giftAmount);
    return amount > quill::data::Decimal() ? amount.ToStringN(0) + " coins" : "----";
}

// The label grows, takes the new text at its largest and shrinks back; a refresh during a pulse
// replaces it, so the label never stays enlarged.
void UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox::ShowReward(std::string text) {
    _pulse.Kill();
    quill::engine::GameObject* label = _nextLvupRewardTxt->gameObject();
    label->transform().localScale = {1, 1, 1};
    _pulse = quill::tween::NewSequence(world())
                 .Append(quill::tween::Scale(label, kPulseScale, kPulseSeconds))
                 .AppendCallback(quill::engine::Callback<>::Bound(this, [this, shown = std::move(text)] {
                     if (_nextLvupRewardTxt) _nextLvupRewardTxt->text = shown;
                 }))
                 .Append(quill::tween::Scale(label, 1.0f, kPulseSeconds));
}

void UIOverlayBar_LobbyTopBar_ProgressLvBarInfoBox::Fields(quill::engine::FieldVisitor& v) {
    UIOverlayBar_LobbyTopBar_ProgressBarInfoBox::Fields(v);
    v("_expInfoTxt", _expInfoTxt);
    v("_progressBar", _progressBar);
    v("_nextLvupRewardTxt", _nextLvupRewardTxt);
}
