/*
 * Tracks what a source is playing as voices, a voice being a clip with its play time: one main
 * voice for `clip`, and a list of one-shots beside it. Play and PlayOneShot start voices, and
 * Advance moves them on and drops those that have run out. The pause flag holds them all together.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/audio/audio_system.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace quill::audio {

void AudioSource::Fields(engine::FieldVisitor& v) {
    v("clip", clip);
    v("volume", volume);
    v("pitch", pitch);
    v("mute", mute);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
}

void AudioSource::Awake() { world().Service<AudioSystem>().Add(this); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::Usable(const char* call) const {
    if (isActiveAndEnabled()) return true;
    engine::Console::Warning(std::string("AudioSource.") + call + " on the disabled source of '" + gameObject()->name() +
                             "' is ignored");
    return false;
}

void AudioSource::Play() {
    if (!Usable("Play") || !clip) return;
    // A new voice replaces the old one, so playing again restarts from 0, while running one-shots
    // go on.
    _main = std::make_unique<Voice>(Voice{clip, 0, 1});
    _paused = false;
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() { _paused = isPlaying(); }

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale) {
    if (!sound) {
        engine::Console::Warning("AudioSource.PlayOneShot on '" + gameObject()->name() + "' was given no clip");
        return;
    }
    if (!Usable("PlayOneShot")) return;
    _oneShots.push_back({std::move(sound), 0, volumeScale});
}

bool AudioSource::isPlaying() const { return mainVoice() != nullptr || !_oneShots.empty(); }

void AudioSource::SetTime(float seconds) {
    // A time set to the full length ends or wraps the voice at the next Advance that is not
    // paused.
    if (_main) _main->time = std::clamp<double>(seconds, 0, _main->clip->length());
}

float AudioSource::EffectiveVolume() const { return mute ? 0 : std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Advance(double seconds) {
    // Changing the clip while it plays stops the old one.
    if (_main && _main->clip != clip) _main.reset();
    if (_paused) return;
    // A negative pitch counts as 0 and holds the voices still; at pitch 2, 0.5 seconds move them
    // by 1.
    double step = seconds * std::max(0.0f, pitch);
    if (_main) {
        double length = _main->clip->length();
        _main->time += step;
        if (_main->time >= length) {
            if (loop && length > 0) {
                // The overshoot is kept, so 1.3 in a clip of length 1 goes on at 0.3. The length
                // test above keeps fmod from dividing by 0.
                _main->time = std::fmod(_main->time, length);
            } else {
                _main.reset();
            }
        }
    }
    for (Voice& shot : _oneShots) shot.time += step;
    // One-shots ignore `loop` and end at their clip's length.
    std::erase_if(_oneShots, [](const Voice& v) { return v.time >= v.clip->length(); });
}

}  // namespace quill::audio
