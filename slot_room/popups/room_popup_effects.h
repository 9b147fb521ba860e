#pragma once

#include "core/audio/sfx_clip_type.h"
#include "platform/data/decimal.h"

namespace quill::engine {
class GameObject;
}

// What the room's result popups ask of the game around them: sound effects and flying coins.
// Each does nothing while the scene lacks the manager it needs.
namespace Quillamor::UIs::RoomPopups {

void PlaySound(Quillamor::Mgrs::SFXClipType clip);
// The one looping effect: started anew, and stopped.
void PlaySoundInLoop(Quillamor::Mgrs::SFXClipType clip);
void StopSoundInLoop();
// Seconds; 0 when the effect has no clip or the scene no sound.
float SoundLength(Quillamor::Mgrs::SFXClipType clip);
// Coins fly to the balance for `amount`; from `source` (a flying-coins start point) when given.
void FlyCoins(const quill::data::Decimal& amount);
void FlyCoinsFrom(quill::engine::GameObject* source, const quill::data::Decimal& amount);

}  // namespace Quillamor::UIs::RoomPopups
