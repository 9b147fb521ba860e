#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/game_object.h"

namespace quill::audio {

void AudioSystem::StepFrame(const engine::FrameClock& clock) {
    // Dead references go first, so the loop below can dereference what is left.
    std::erase_if(_sources, [](const engine::Ref<AudioSource>& s) { return !s; });
    for (const auto& source : _sources) source->Advance(clock.unscaledDeltaTime);
}

std::vector<const AudioSource*> AudioSystem::Sources() const {
    std::vector<const AudioSource*> out;
    for (const auto& ref : _sources)
        if (const AudioSource* source = ref.Get()) out.push_back(source);
    return out;
}

std::vector<Sounding> AudioSystem::Playing() const {
    std::vector<Sounding> out;
    for (const AudioSource* source : Sources()) {
        if (source->paused()) continue;
        const std::string& name = source->gameObject()->name();
        float volume = source->EffectiveVolume();
        if (const Voice* main = source->mainVoice())
            out.push_back({name, main->clip->name(), main->time, main->clip->length(), volume, source->loop, false});
        for (const Voice& shot : source->oneShots())
            out.push_back({name, shot.clip->name(), shot.time, shot.clip->length(), volume * shot.volumeScale, false, true});
    }
    return out;
}

std::string AudioSystem::Dump() const {
    std::string out;
    // Only the numbers pass through this fixed buffer, so long names are not cut.
    char line[64];
    for (const Sounding& s : Playing()) {
        std::snprintf(line, sizeof line, " %.2f/%.2fs volume %.2f", s.time, s.length, s.volume);
        out += s.object + ": '" + s.clip + "'" + line + (s.loop ? " loop" : "") + (s.oneShot ? " one-shot" : "") + "\n";
    }
    return out;
}

}  // namespace quill::audio
