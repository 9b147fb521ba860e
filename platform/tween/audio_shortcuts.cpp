#include "platform/tween/audio_shortcuts.h"

#include "platform/tween/shortcuts.h"

namespace quill::tween {

Tween Volume(audio::AudioSource* source, float to, float duration) {
    engine::Ref<audio::AudioSource> ref(source);
    return To<float>(
        source, [ref] { return ref->volume; }, [ref](float v) { ref->volume = v; }, to, duration);
}

}  // namespace quill::tween
