#include "platform/device/audio_output.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "platform/audio/audio_mix.h"
#include "platform/engine/console.h"

namespace quill::device {
namespace {

// Enough for a slow frame or two; more and the sound trails what is seen.
constexpr double kMaxQueuedSeconds = 0.1;

}  // namespace

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::Console::Info(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (_device == 0) {
        engine::Console::Info(std::string("No sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
    if (_device == 0) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Queue(const audio::AudioSystem& system, double seconds) {
    if (_device == 0 || !(seconds > 0)) return;
    double wanted = seconds * kRate + _owed;
    auto count = static_cast<size_t>(std::floor(wanted));
    _owed = wanted - static_cast<double>(count);
    double queued = static_cast<double>(SDL_GetQueuedAudioSize(_device)) / sizeof(float) / kRate;
    if (queued > kMaxQueuedSeconds || count == 0) return;
    std::vector<float> samples = audio::MixVoices(system, kRate, count);
    SDL_QueueAudio(_device, samples.data(), static_cast<uint32_t>(samples.size() * sizeof(float)));
}

}  // namespace quill::device
