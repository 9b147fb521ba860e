#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset.h"

namespace quill::audio {

// A sound: its name and length, and optionally its samples (mono, in [-1, 1]). The length alone
// drives the playing state; the samples are what an output device sounds (a clip without them is
// silent).
class AudioClip : public engine::Asset {
public:
    AudioClip(std::string name, float lengthSeconds, int frequency = 44100, std::vector<float> samples = {})
        : Asset(std::move(name)),
          _length(lengthSeconds > 0 ? lengthSeconds : 0),
          _frequency(frequency > 0 ? frequency : 44100),
          _samples(std::move(samples)) {}

    // A clip of the given length without samples.
    static std::shared_ptr<AudioClip> Silence(std::string name, float lengthSeconds);
    // A sine tone at `hertz`, with its samples.
    static std::shared_ptr<AudioClip> Tone(std::string name, float lengthSeconds, float hertz, int frequency = 44100);

    float length() const { return _length; }
    int frequency() const { return _frequency; }
    const std::vector<float>& samples() const { return _samples; }

private:
    float _length;
    int _frequency;
    std::vector<float> _samples;
};

}  // namespace quill::audio
