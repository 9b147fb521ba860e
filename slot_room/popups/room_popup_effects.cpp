#include "slot_room/popups/room_popup_effects.h"

#include "core/audio/audio_mgr.h"
#include "core/framework/provided.h"
#include "server/ties/coin_flight.h"

namespace Quillamor::UIs::RoomPopups {

namespace {

Quillamor::Mgrs::AudioMgr_SFXHandler* Sounds() {
    auto* audio = Quillamor::Mgrs::AudioMgr::instance();
    return audio != nullptr ? audio->_sfxHandler.Get() : nullptr;
}

}  // namespace

void PlaySound(Quillamor::Mgrs::SFXClipType clip) {
    if (auto* sounds = Sounds()) sounds->PlaySFX(clip);
}

void PlaySoundInLoop(Quillamor::Mgrs::SFXClipType clip) {
    if (auto* sounds = Sounds()) sounds->PlaySFXInLoop(clip);
}

void StopSoundInLoop() {
    if (auto* sounds = Sounds()) sounds->StopSFXInLoop();
}

float SoundLength(Quillamor::Mgrs::SFXClipType clip) {
    auto* sounds = Sounds();
    return sounds != nullptr ? sounds->getAudioClipLenght(clip) : 0.0f;
}

void FlyCoins(const quill::data::Decimal& amount) {
    if (auto* flight = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ICoinFlight>()) flight->PlayCoins(amount);
}

void FlyCoinsFrom(quill::engine::GameObject* source, const quill::data::Decimal& amount) {
    auto* flight = Quillamor::Frameworks::Provided<Quillamor::Mgrs::ICoinFlight>();
    if (flight == nullptr) return;
    if (source != nullptr) flight->PlayCoinsFrom(*source, amount);
    else flight->PlayCoins(amount);
}

}  // namespace Quillamor::UIs::RoomPopups
