#pragma once

#include <cstdint>

#include "platform/audio/audio_system.h"

namespace quill::device {

// The speakers: what the world's sources sound (MixVoices) queued to the default SDL audio
// device, 44100 mono samples a second. Without a device (none there, or SDL's audio does not
// start) it stays silent and says so once on the console; the game runs the same.
class AudioOutput {
public:
    static constexpr int kRate = 44100;

    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const { return _device != 0; }
    // Queues the sound of the next `seconds`, from the voices as they stand before the frame
    // moves them on. Keeps at most a few frames queued so the sound does not lag the screen.
    void Queue(const audio::AudioSystem& system, double seconds);

private:
    uint32_t _device = 0;
    double _owed = 0;  // the fraction of a sample carried to the next frame
};

}  // namespace quill::device
