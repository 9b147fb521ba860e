#include "slot_room/buttons/event_ui_game_slot_stake_btns.h"

#include "core/audio/audio_mgr.h"
#include "slot_room/bet/slot_mgr.h"

namespace Quillamor::Events {

void EventUIGameSlotStakeBtn::OnClickButton() {
    EventGameButton::OnClickButton();
    if (auto* bets = Quillamor::Mgrs::SlotMgr::Interaction()) Apply(*bets);
}

void EventUIGameSlotStakeBtn::PlayStakeSound(Quillamor::Mgrs::SFXClipType clip) {
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    if (audio != nullptr && audio->_sfxHandler) audio->_sfxHandler->PlaySFX(clip);
}

}  // namespace Quillamor::Events
