#include "lobby/widgets/ui_element_base_vip_progress_bar.h"

#include <algorithm>

#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

void UIElement_BaseVIPProgressBar::Init(const PlayerData& playerInfo) {
    if (_vpInfoTxt) _vpInfoTxt->SetText(playerInfo.currentVipLevelTitle);
    int level = 0;
    quill::data::TryParse(playerInfo.currentLevelNumber, level);
    SetProgress(FillOf(playerInfo.vipExp, playerInfo.currentVipLevelExp, playerInfo.nextVipLevelExp), level);
}

void UIElement_BaseVIPProgressBar::SetProgress(float fillAmount, int /*curLv*/) {
    if (!ShowFill(_vipProgressImg.Get(), fillAmount)) return;
    _targetProgress = fillAmount;
    _isUpdateProgress = true;
}

void UIElement_BaseVIPProgressBar::Update() {
    if (!_isUpdateProgress) return;
    quill::ui::Image* image = _vipProgressImg.Get();
    if (image == nullptr || _targetProgress <= image->fillAmount()) {
        _isUpdateProgress = false;
        return;
    }
    const float fill = image->fillAmount() + kFillPerSecond * world().clock().deltaTime;
    // The fill stops at its target, so the bar never shows more than the player has.
    if (fill <= 1) return image->SetFillAmount(std::min(fill, _targetProgress));
    image->SetFillAmount(1);
    _targetProgress = 0;
    _isUpdateProgress = false;
}

void UIElement_BaseVIPProgressBar::Fields(quill::engine::FieldVisitor& v) {
    v("_vipProgressImg", _vipProgressImg);
    v("_vpInfoTxt", _vpInfoTxt);
}
