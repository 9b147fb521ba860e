#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/engine/component.h"

namespace quill::audio {

// One sound currently sounding on a source.
struct Voice {
    std::shared_ptr<AudioClip> clip;
    double time = 0;          // seconds into the clip
    float volumeScale = 1;    // one-shots' own scale; 1 for the main clip
};

// Plays a main clip (looping or not) and any number of one-shots over it. Time runs on the
// unscaled frame clock, as sound is not slowed by the time scale. Stopping or disabling the source
// stops everything on it.
class AudioSource : public engine::Component {
    QUILL_COMPONENT(AudioSource)
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // read clamped to [0, 1]
    float pitch = 1;   // playback rate
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    void Fields(engine::FieldVisitor& v) override;

    // The main clip from its start (again, if it was playing).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // `sound` once, over whatever plays; volume scaled by `volumeScale`.
    void PlayOneShot(std::shared_ptr<AudioClip> sound, float volumeScale = 1);

    // True while the main clip or a one-shot sounds (paused ones included).
    bool isPlaying() const;
    bool paused() const { return _paused; }
    // Seconds into the main clip.
    float time() const { return _main ? static_cast<float>(_main->time) : 0; }
    void SetTime(float seconds);
    // The volume heard: 0 when muted.
    float EffectiveVolume() const;
    // The main clip's voice while it plays; null otherwise.
    const Voice* mainVoice() const { return _main && _main->clip == clip ? _main.get() : nullptr; }
    const std::vector<Voice>& oneShots() const { return _oneShots; }

    // Moves every voice on by `seconds` of unscaled time; run by the mixer clock.
    void Advance(double seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Usable(const char* call) const;

    std::unique_ptr<Voice> _main;
    std::vector<Voice> _oneShots;
    bool _paused = false;
};

}  // namespace quill::audio
