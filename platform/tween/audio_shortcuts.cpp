/*
 * Builds the volume tween by handing ComponentTween a getter and a setter for the source's volume
 * field.
 */
#include "platform/tween/audio_shortcuts.h"

#include "platform/tween/component_tween.h"

namespace quill::tween {

Tween Volume(audio::AudioSource* source, float to, float duration) {
    return detail::ComponentTween(
        source, to, duration, [](audio::AudioSource& s) { return s.volume; },
        [](audio::AudioSource& s, float v) { s.volume = v; });
}

}  // namespace quill::tween
