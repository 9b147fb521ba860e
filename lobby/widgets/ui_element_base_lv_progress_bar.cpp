#include "lobby/widgets/ui_element_base_lv_progress_bar.h"

#include <algorithm>

#include "core/ui/ui_mgr.h"
#include "core/ui/view_handler.h"
#include "platform/data/try_parse.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace {

using Quillamor::Mgrs::UIMgr;

// The lobby top bar's level text, while there is a lobby.
void ShowLobbyLevel(int level) {
    if (UIMgr* ui = UIMgr::instance(); ui != nullptr && ui->_uiViewHandler) ui->_uiViewHandler->CustomUpdateUIOverlayLobbyLvText(level);
}

}  // namespace

void UIElement_BaseLvProgressBar::Init(const PlayerData& playerInfo) {
    int level = 0;
    quill::data::TryParse(playerInfo.currentLevelNumber, level);
    const quill::data::Decimal span = Span(playerInfo.currentLevelExp, playerInfo.nextLevelExp);
    SetProgressText(Gained(playerInfo.levelExp, playerInfo.currentLevelExp).ToStringN(0),
                    span <= quill::data::Decimal() ? "--" : span.ToStringN(0));
    SetProgress(FillOf(playerInfo.levelExp, playerInfo.currentLevelExp, playerInfo.nextLevelExp), level);
}

void UIElement_BaseLvProgressBar::SetProgressText(const std::string& curAmtStr, const std::string& targetAmtStr) {
    if (_vpInfoTxt) _vpInfoTxt->SetCountingText(curAmtStr, false, "{0} / " + targetAmtStr);
}

void UIElement_BaseLvProgressBar::SetProgress(float fillAmount, int curLv) {
    quill::ui::Image* image = _lvProgressImg.Get();
    if (!ShowFill(image, fillAmount)) return;
    _isUpdateProgress = true;
    _curTargetProgress = fillAmount;
    _progressTargetProgress = fillAmount;
    if (_lastLv == -1 && _curLv == -1) {
        _lastLv = _curLv = curLv;
        image->SetFillAmount(fillAmount);
        return;
    }
    _lastLv = _curLv;
    _curLv = curLv;
    if (_curLv < _lastLv) {
        // Counting up level by level would never reach a lower level: show it as it is.
        _lastLv = _curLv;
        image->SetFillAmount(fillAmount);
        _isUpdateProgress = false;
        ShowLobbyLevel(_lastLv);
        return;
    }
    if (_lastLv != _curLv) _progressTargetProgress = 1;
}

void UIElement_BaseLvProgressBar::Update() {
    if (!_isUpdateProgress) return;
    quill::ui::Image* image = _lvProgressImg.Get();
    if (image == nullptr) return;
    if (_progressTargetProgress > image->fillAmount()) {
        // The fill stops at its target, so the bar never shows more than the player has.
        image->SetFillAmount(std::min(image->fillAmount() + kFillPerSecond * world().clock().deltaTime, _progressTargetProgress));
    } else if (_lastLv != _curLv) {
        NextLevel();
    } else {
        _isUpdateProgress = false;
    }
}

void UIElement_BaseLvProgressBar::NextLevel() {
    _lvProgressImg->SetFillAmount(0);
    ++_lastLv;
    if (_lastLv == _curLv) _progressTargetProgress = _curTargetProgress;
    ShowLobbyLevel(_lastLv);
}

void UIElement_BaseLvProgressBar::resetProgressBar() {
    _lastLv = _curLv = -1;
    _curTargetProgress = _progressTargetProgress = 0;
    _isUpdateProgress = false;
    if (_lvProgressImg) _lvProgressImg->SetFillAmount(0);
    if (_vpInfoTxt) _vpInfoTxt->SetCountingText("", false, "");
}

void UIElement_BaseLvProgressBar::Fields(quill::engine::FieldVisitor& v) {
    v("_lvProgressImg", _lvProgressImg);
    v("_vpInfoTxt", _vpInfoTxt);
}
