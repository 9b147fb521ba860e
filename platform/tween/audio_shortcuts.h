#pragma once

#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"

namespace quill::tween {

// The volume of `source`; the tween dies with the source.
Tween Volume(audio::AudioSource* source, float to, float duration);

}  // namespace quill::tween
