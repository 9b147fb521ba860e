#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine/world_system.h"
#include "platform/engine/handles.h"

namespace quill::audio {

// What one source sounds right now, for tests and the headless run.
struct Sounding {
    std::string object;
    std::string clip;
    double time = 0;
    float length = 0;
    float volume = 0;  // heard: source volume (0 when muted) times the one-shot's scale
    bool loop = false;
    bool oneShot = false;
};

// The mixer clock: moves every source's voices on by the unscaled frame time. What the voices
// sound is mixed from it (audio_mix.h) for an output device, where there is one.
class AudioSystem final : public engine::WorldSystem {
public:
    explicit AudioSystem(engine::World& world) : WorldSystem(world, engine::FramePhase::Tweens) {}

    void Add(AudioSource* source) { _sources.emplace_back(source); }
    void StepFrame(const engine::FrameClock& clock) override;

    // The sources still there, in the order they were made.
    std::vector<const AudioSource*> Sources() const;
    // Every voice that sounds, paused ones left out, in the order the sources were made.
    std::vector<Sounding> Playing() const;
    // One line per voice: "Music: 'Lobby' 1.50/120.00s volume 1.00 loop".
    std::string Dump() const;

private:
    std::vector<engine::Ref<AudioSource>> _sources;
};

}  // namespace quill::audio
