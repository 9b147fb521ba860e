/*
 * Drives two audio sources, one for music and one for ambience, under a single on/off switch.
 * Start loads the switch and begins the default music, whose track changes run as a tween
 * sequence, while ambience changes take effect at once. The switch acts only through the sources'
 * mute flags: playing is not held back when it is off. A source that is not set is skipped.
 */
#include "core/audio/audio_mgr_bgm_handler.h"

#include "core/audio/audio_source_check.h"
#include "core/audio/sound_switch.h"
#include "core/debug/game_log.h"
#include "core/settings/common.h"
#include "platform/engine/delegate.h"
#include "platform/tween/audio_shortcuts.h"
#include "platform/tween/shortcuts.h"

namespace Quillamor::Mgrs {

using quill::audio::AudioSource;

void AudioMgr_BGMHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_bgmAudiSourceCH1", _bgmAudiSourceCH1);
    v("_ambientAudiSourceCH1", _ambientAudiSourceCH1);
    v("_isBGMOn", _isBGMOn);
    v("_bgmAudioClip", _bgmAudioClip);
    v("_ambientAudioClip", _ambientAudioClip);
}

void AudioMgr_BGMHandler::Start() {
    CheckSourceSet(*this, _bgmAudiSourceCH1, "_bgmAudiSourceCH1");
    CheckSourceSet(*this, _ambientAudiSourceCH1, "_ambientAudiSourceCH1");
    // Loaded before the default music starts, because StartDefaultBGM takes the mute flag from it.
    // This also replaces any value _isBGMOn got through Fields.
    _isBGMOn = LoadSoundSwitch(Common::PLAYER_PREFS_INT_IS_BGM_ON);
    StartDefaultBGM();
}

AudioMgr_BGMHandler::Clip AudioMgr_BGMHandler::currentClip() const {
    return _bgmAudiSourceCH1 ? _bgmAudiSourceCH1->clip : nullptr;
}

void AudioMgr_BGMHandler::PlayBGM(Clip bgmAudioClip, float volume, float duration) {
    AudioSource* music = _bgmAudiSourceCH1.Get();
    if (music == nullptr) return;
    if (!bgmAudioClip) return StopAndClear(*music, "Set BGM null");
    // With a duration of 1, the old track fades for 0.5 s, the clip is swapped, and the new one
    // rises for 0.5 s. Until the swap, currentClip still returns the old clip.
    const float half = duration / 2;
    quill::engine::Ref<AudioSource> source(music);
    quill::tween::NewSequence(world())
        .Append(quill::tween::Volume(music, 0, half))
        .AppendCallback(quill::engine::Callback<>::Bound(music,
                                                         [source, bgmAudioClip] {
                                                             source->clip = bgmAudioClip;
                                                             // Set again although the fade-out ends at 0, since
                                                             // another fade still running on this source may have
                                                             // moved the volume.
                                                             source->volume = 0;
                                                             source->Play();
                                                         }))
        .Append(quill::tween::Volume(music, volume, half));
    GameLog(DebugMsgCategory::Sound, "Play BGM Name : " + bgmAudioClip->name());
}

void AudioMgr_BGMHandler::StartDefaultBGM() {
    // Only muted, not held back: music started with the switch off can be heard as soon as it is
    // turned on, without a restart.
    if (_bgmAudiSourceCH1) _bgmAudiSourceCH1->mute = !_isBGMOn;
    PlayBGM(_bgmAudioClip, 1, 1);
}

void AudioMgr_BGMHandler::PlayAmbient(Clip ambientAudioClip, float volume) {
    AudioSource* ambience = _ambientAudiSourceCH1.Get();
    if (ambience == nullptr) return;
    if (!ambientAudioClip) return StopAndClear(*ambience, "Set Ambient null");
    ambience->clip = ambientAudioClip;
    ambience->volume = volume;
    ambience->Play();
    GameLog(DebugMsgCategory::Sound, "Play Ambient Name : " + ambientAudioClip->name());
}

void AudioMgr_BGMHandler::StartLobbyAmbient() {
    if (_ambientAudiSourceCH1) _ambientAudiSourceCH1->mute = !_isBGMOn;
    PlayAmbient(_ambientAudioClip, 0.5f);
}

void AudioMgr_BGMHandler::ToggleBGMNAmbient() { ToggleBGMNAmbient(!_isBGMOn); }

void AudioMgr_BGMHandler::ToggleBGMNAmbient(bool isOn) {
    _isBGMOn = isOn;
    SaveSoundSwitch(Common::PLAYER_PREFS_INT_IS_BGM_ON, _isBGMOn);
    MuteBoth(!_isBGMOn);
}

// Leaves _isBGMOn as it was, so the next flip starts from the stored switch, and StartDefaultBGM
// or StartLobbyAmbient puts its source's mute flag back in line with it.
void AudioMgr_BGMHandler::ToggleBGMNAmbientWithOutSave(bool isOn) { MuteBoth(!isOn); }

void AudioMgr_BGMHandler::SetBGMNAmbientVolume(float volume, float duration) {
    if (_ambientAudiSourceCH1) quill::tween::Volume(_ambientAudiSourceCH1.Get(), volume, duration);
}

// The switch is untouched here too; the music stays muted until StartDefaultBGM or one of the
// toggles sets the flag again.
void AudioMgr_BGMHandler::MuteBGM() {
    if (_bgmAudiSourceCH1) _bgmAudiSourceCH1->mute = true;
}

void AudioMgr_BGMHandler::StopAndClear(AudioSource& source, std::string_view logLine) {
    if (source.isPlaying()) source.Stop();
    source.clip = nullptr;
    GameLog(DebugMsgCategory::Sound, logLine);
}

void AudioMgr_BGMHandler::MuteBoth(bool mute) {
    for (AudioSource* source : {_bgmAudiSourceCH1.Get(), _ambientAudiSourceCH1.Get()})
        if (source != nullptr) source->mute = mute;
}

}  // namespace Quillamor::Mgrs
