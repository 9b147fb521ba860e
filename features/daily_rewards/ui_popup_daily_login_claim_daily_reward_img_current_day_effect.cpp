#include "features/daily_rewards/ui_popup_daily_login_claim_daily_reward_img_current_day_effect.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/vec3_slerp.h"
#include "platform/engine/world.h"

namespace Quillamor::UIs {

void UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect::EffectStateConfig::Fields(quill::engine::FieldVisitor& v) {
    v("_timeTravel", _timeTravel);
    v("_fromV3", _fromV3);
    v("_toV3", _toV3);
}

void UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect::OnEnable() {
    if (_configs.empty()) return;
    _isStart = true;
    if (_dailyRewardImgAnimator) _dailyRewardImgAnimator->SetEnabled(false);
    _curConfigIndex = 0;
    _tmpTimeToTravel = 0;
    _curConfig = GetCurrentConfig();
}

void UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect::Update() {
    if (!_isStart) return;
    if (_curConfig == nullptr) {
        _isStart = false;
        return;
    }
    quill::engine::GameObject* tile = _img ? _img.Get() : gameObject();
    if (_tmpTimeToTravel < _curConfig->_timeTravel) {
        _tmpTimeToTravel += world().clock().deltaTime;
        const float share = _curConfig->_timeTravel > 0 ? std::min(_tmpTimeToTravel / _curConfig->_timeTravel, 1.0f) : 1.0f;
        tile->transform().localScale = quill::engine::Slerp(_curConfig->_fromV3, _curConfig->_toV3, share);
        return;
    }
    tile->transform().localScale = _curConfig->_toV3;
    _tmpTimeToTravel = 0;
    _curConfig = GetCurrentConfig();
}

const UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect::EffectStateConfig*
UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect::GetCurrentConfig() {
    if (_curConfigIndex < 0 || static_cast<size_t>(_curConfigIndex) >= _configs.size()) return nullptr;
    return &_configs[static_cast<size_t>(_curConfigIndex++)];
}

void UIPopupDailyLoginClaim_DailyRewardImg_CurrentDayEffect::Fields(quill::engine::FieldVisitor& v) {
    v("_img", _img);
    v("_dailyRewardImgAnimator", _dailyRewardImgAnimator);
    v("_configs", _configs);
}

}  // namespace Quillamor::UIs
