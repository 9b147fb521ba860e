#pragma once

#include <memory>
#include <string_view>

#include "core/audio/sfx_clip_collection.h"
#include "core/audio/sfx_clip_type.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// The sound effects: one-shots that overlap on one source, and one looping effect at a time on
// another. The effects switch, kept in the preferences, stops new effects and mutes the one-shots;
// a loop already running plays on until stopped.
class AudioMgr_SFXHandler : public quill::engine::Component {
    QUILL_COMPONENT(AudioMgr_SFXHandler)
public:
    using SFXClipType = Mgrs::SFXClipType;
    using SFXClipCollection = Mgrs::SFXClipCollection;
    using Clip = SFXClipCollection::Clip;

    quill::engine::Ref<quill::audio::AudioSource> _audioSource;            // one-shots
    quill::engine::Ref<quill::audio::AudioSource> _sfxLoopAudiSourceCH1;  // the looping effect
    SFXClipCollection _sfxClipCollection;

    bool IsSFXOn() const { return _isSFXOn; }

    void PlaySFX(SFXClipType sfxClipType);
    // Replaces the looping effect with this one.
    void PlaySFXInLoop(SFXClipType sfxClipType);
    void StopSFXInLoop();
    // Flips the switch, keeps it, and mutes the one-shots exactly when it is off.
    void ToggleSFX();
    // The effect's clip; null when it has none or the value is outside the enumeration.
    Clip PickSFXClip(SFXClipType sfxClipType) const;
    // Seconds; 0 without a clip.
    float getAudioClipLenght(SFXClipType sfxClipType) const;

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    // The effect's clip when effects are on; a missing clip is reported with `missingWarning`.
    Clip ClipToPlay(SFXClipType sfxClipType, std::string_view missingWarning) const;

    bool _isSFXOn = true;
};

}  // namespace Quillamor::Mgrs
