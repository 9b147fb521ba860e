#include "slot_room/theme/playable_assets.h"

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/bundles/clip_data.h"
#include "platform/bundles/sprite_data.h"
#include "platform/ui/sprite.h"

namespace Quillamor::Mgrs {

namespace {

std::shared_ptr<quill::engine::Asset> UISprite(const quill::bundles::SpriteData& data) {
    return std::make_shared<quill::ui::Sprite>(
        data.name(), quill::ui::Vec2{static_cast<float>(data.width()), static_cast<float>(data.height())});
}

// Interleaved 16-bit frames mixed down to one channel in [-1, 1].
std::vector<float> MonoSamples(const quill::bundles::ClipData& data) {
    std::vector<float> mono;
    const uint32_t channels = data.channels();
    if (channels == 0) return mono;
    const auto& samples = data.samples();
    mono.reserve(samples.size() / channels);
    for (size_t frame = 0; frame + channels <= samples.size(); frame += channels) {
        float sum = 0;
        for (uint32_t c = 0; c < channels; ++c) sum += static_cast<float>(samples[frame + c]) / 32768.0f;
        mono.push_back(sum / static_cast<float>(channels));
    }
    return mono;
}

std::shared_ptr<quill::engine::Asset> AudioClip(const quill::bundles::ClipData& data) {
    const int frequency = data.sampleRate() > 0 ? static_cast<int>(data.sampleRate()) : 44100;
    return std::make_shared<quill::audio::AudioClip>(data.name(), data.length(), frequency, MonoSamples(data));
}

}  // namespace

quill::engine::AssetLibrary PlayableAssets(const quill::engine::AssetLibrary& bundled) {
    quill::engine::AssetLibrary playable;
    bundled.ForEach([&playable](const std::shared_ptr<quill::engine::Asset>& asset) {
        if (const auto* sprite = dynamic_cast<const quill::bundles::SpriteData*>(asset.get())) {
            playable.Add(UISprite(*sprite));
        } else if (const auto* clip = dynamic_cast<const quill::bundles::ClipData*>(asset.get())) {
            playable.Add(AudioClip(*clip));
        } else {
            playable.Add(asset);
        }
    });
    return playable;
}

}  // namespace Quillamor::Mgrs
