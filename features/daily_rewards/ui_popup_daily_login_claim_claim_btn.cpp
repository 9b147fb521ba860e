#include "features/daily_rewards/ui_popup_daily_login_claim_claim_btn.h"

#include "core/audio/audio_mgr.h"
#include "core/audio/audio_mgr_sfx_handler.h"

namespace Quillamor::Events {

void UIPopupDailyLoginClaim_ClaimBtn::OnClickButton() { EventGameButton::OnClickButton(); }

void UIPopupDailyLoginClaim_ClaimBtn::PlayBtnOnClickSound() {
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_sfxHandler) audio->_sfxHandler->PlaySFX(Quillamor::Mgrs::SFXClipType::ClaimClip);
}

}  // namespace Quillamor::Events
