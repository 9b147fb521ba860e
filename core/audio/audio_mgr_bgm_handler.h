#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// The background music, cross-faded between tracks, and the looping ambience under it. One
// switch, kept in the preferences, mutes both.
class AudioMgr_BGMHandler : public quill::engine::Component {
    QUILL_COMPONENT(AudioMgr_BGMHandler)
public:
    using Clip = std::shared_ptr<quill::audio::AudioClip>;

    quill::engine::Ref<quill::audio::AudioSource> _bgmAudiSourceCH1;      // the music
    quill::engine::Ref<quill::audio::AudioSource> _ambientAudiSourceCH1;  // the ambience
    Clip _bgmAudioClip;                                                   // the default music
    Clip _ambientAudioClip;                                               // the lobby ambience

    bool IsBGMOn() const { return _isBGMOn; }
    // The clip on the music source: the one last started.
    Clip currentClip() const;

    // Fades the music out over half of `duration`, then puts `bgmAudioClip` on and plays it from
    // its start (the same clip restarts), fading in to `volume` over the other half. Earlier fades
    // run on. No clip: the music stops.
    void PlayBGM(Clip bgmAudioClip, float volume, float duration);
    void StartDefaultBGM();
    // Plays the clip from its start at `volume`; no clip: the ambience stops.
    void PlayAmbient(Clip ambientAudioClip, float volume);
    void StartLobbyAmbient();
    // Flips the switch, keeps it, and mutes music and ambience exactly when it is off.
    void ToggleBGMNAmbient();
    void ToggleBGMNAmbient(bool isOn);
    void ToggleBGMNAmbientWithOutSave(bool isOn);
    // Tweens the ambience's volume; the music is left alone.
    void SetBGMNAmbientVolume(float volume, float duration);
    void MuteBGM();

    void Fields(quill::engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    // What a call without a clip does: the source stops and loses its clip.
    static void StopAndClear(quill::audio::AudioSource& source, std::string_view logLine);
    void MuteBoth(bool mute);

    bool _isBGMOn = true;
};

}  // namespace Quillamor::Mgrs
