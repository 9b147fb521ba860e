/*
 * Plays effects by type, looking each clip up in the collection. Both play calls go through
 * ClipToPlay, which applies the switch and reports a missing clip, then hand the clip to the
 * one-shot source or the loop source. Stopping the loop and asking for a clip's length do not
 * depend on the switch.
 */
#include "core/audio/audio_mgr_sfx_handler.h"

#include "core/audio/audio_source_check.h"
#include "core/audio/sound_switch.h"
#include "core/debug/game_log.h"
#include "core/settings/common.h"

namespace Quillamor::Mgrs {

using quill::audio::AudioSource;

void AudioMgr_SFXHandler::Fields(quill::engine::FieldVisitor& v) {
    v("_audioSource", _audioSource);
    v("_sfxLoopAudiSourceCH1", _sfxLoopAudiSourceCH1);
    v("_isSFXOn", _isSFXOn);
    v("_sfxClipCollection", _sfxClipCollection);
}

void AudioMgr_SFXHandler::Start() {
    CheckSourceSet(*this, _audioSource, "_audioSource");
    CheckSourceSet(*this, _sfxLoopAudiSourceCH1, "_sfxLoopAudiSourceCH1");
    // Only the flag is loaded, without muting the source: while it is false, ClipToPlay lets no
    // new effect through.
    _isSFXOn = LoadSoundSwitch(Common::PLAYER_PREFS_INT_IS_SFX_ON);
}

AudioMgr_SFXHandler::Clip AudioMgr_SFXHandler::ClipToPlay(SFXClipType sfxClipType, std::string_view missingWarning) const {
    // Tested before the look-up, so a missing clip brings no warning while effects are off.
    // Callers get null in both cases and simply return.
    if (!_isSFXOn) return nullptr;
    Clip clip = PickSFXClip(sfxClipType);
    if (!clip) GameLogWarning(DebugMsgCategory::Sound, missingWarning);
    return clip;
}

void AudioMgr_SFXHandler::PlaySFX(SFXClipType sfxClipType) {
    const Clip clip = ClipToPlay(sfxClipType, "Play SFX Name is null.");
    if (!clip) return;
    if (_audioSource) _audioSource->PlayOneShot(clip);
    GameLog(DebugMsgCategory::Sound, "Play SFX Name : " + clip->name());
}

void AudioMgr_SFXHandler::PlaySFXInLoop(SFXClipType sfxClipType) {
    const Clip clip = ClipToPlay(sfxClipType, "Play SFX Name in loop is null.");
    if (!clip) return;
    if (AudioSource* loop = _sfxLoopAudiSourceCH1.Get()) {
        loop->clip = clip;
        loop->Play();
    }
    GameLog(DebugMsgCategory::Sound, "Play SFX Name in loop : " + clip->name());
}

void AudioMgr_SFXHandler::StopSFXInLoop() {
    AudioSource* loop = _sfxLoopAudiSourceCH1.Get();
    // The switch is not consulted, so a loop begun before effects were turned off can still be
    // stopped.
    if (loop == nullptr || !loop->isPlaying()) return;
    loop->clip = nullptr;
    loop->Stop();
}

void AudioMgr_SFXHandler::ToggleSFX() {
    _isSFXOn = !_isSFXOn;
    SaveSoundSwitch(Common::PLAYER_PREFS_INT_IS_SFX_ON, _isSFXOn);
    if (_audioSource) _audioSource->mute = !_isSFXOn;
}

AudioMgr_SFXHandler::Clip AudioMgr_SFXHandler::PickSFXClip(SFXClipType sfxClipType) const {
    return _sfxClipCollection.ClipOf(sfxClipType);
}

float AudioMgr_SFXHandler::getAudioClipLenght(SFXClipType sfxClipType) const {
    // Uses PickSFXClip rather than ClipToPlay, so the length is the same with effects off and a
    // missing clip gives 0 without a warning.
    const Clip clip = PickSFXClip(sfxClipType);
    return clip ? clip->length() : 0;
}

}  // namespace Quillamor::Mgrs
