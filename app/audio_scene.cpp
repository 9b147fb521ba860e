/*
 * Builds one parent object with a music handler, an effect handler and a manager that refers to
 * both, plus four child objects that hold the sources. The effect clips are generated by walking
 * the clip types: each gets a name derived from the collection's own field name and a length, and
 * is stored back in that field. Both handlers receive their sources and clips first, and the
 * manager is linked to them last.
 */
#include "app/audio_scene.h"

#include <cctype>
#include <string>
#include <string_view>

#include "core/audio/audio_mgr.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"

namespace {

using Quillamor::Mgrs::SFXClipCollection;
using Quillamor::Mgrs::SFXClipType;
using quill::audio::AudioClip;
using quill::audio::AudioSource;

// "_slotMacPressBtnClip" -> "slot_mac_press_btn".
std::string ClipNameOf(std::string_view field) {
    // Digits and lower-case letters pass through unchanged, so "_spinLoop7bClip" would give
    // "spin_loop7b". The leading underscore is dropped here, or the name would keep it.
    if (field.starts_with('_')) field.remove_prefix(1);
    if (field.ends_with("Clip")) field.remove_suffix(4);
    std::string name;
    for (char c : field) {
        // isupper and tolower are undefined for most negative values, which a plain char can hold,
        // hence the cast to unsigned char.
        if (std::isupper(static_cast<unsigned char>(c))) {
            name += '_';
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        name += c;
    }
    return name;
}

float ClipLength(SFXClipType type) {
    switch (type) {
        case SFXClipType::BackgroundHumanEffectClip: return 30;
        case SFXClipType::DailyRouletteClip: return 4;
        case SFXClipType::WinLarge7secsClip: return 7;
        case SFXClipType::SlotMacPressBtnClip: return 0.15f;
        default: break;
    }
    const auto value = static_cast<int>(type);
    // Relies on the spin loops standing together in the enum: a type inserted between the first
    // and the last also gets length 2.
    const bool spinLoop = value >= static_cast<int>(SFXClipType::SlotMacSpinLoop1Clip) &&
                          value <= static_cast<int>(SFXClipType::SlotMacSpinLoop7bClip);
    return spinLoop ? 2 : 1.2f;
}

SFXClipCollection GeneratedEffects() {
    SFXClipCollection effects;
    for (int i = 0; i < Quillamor::Mgrs::kSFXClipTypeCount; ++i) {
        // Casting the counter needs enumerators that run from 0 to kSFXClipTypeCount - 1 without
        // gaps.
        const auto type = static_cast<SFXClipType>(i);
        const std::string name = ClipNameOf(SFXClipCollection::FieldName(type));
        *effects.FieldOf(type) = type == SFXClipType::SlotMacPressBtnClip ? AudioClip::Tone(name, ClipLength(type), 880, 8000)
                                                                          : AudioClip::Silence(name, ClipLength(type));
    }
    return effects;
}

AudioSource* SourceUnder(quill::engine::GameObject* parent, const char* name, bool loop) {
    auto* source = parent->world().CreateObject(name, parent)->AddComponent<AudioSource>();
    source->loop = loop;
    source->playOnAwake = false;
    return source;
}

}  // namespace

void BuildAudioMgr(quill::engine::World& world) {
    quill::engine::GameObject* object = world.CreateObject("AudioMgr");
    auto* bgm = object->AddComponent<Quillamor::Mgrs::AudioMgr_BGMHandler>();
    bgm->_bgmAudiSourceCH1 = SourceUnder(object, "BGM", true);
    bgm->_ambientAudiSourceCH1 = SourceUnder(object, "Ambient", true);
    bgm->_bgmAudioClip = AudioClip::Silence("bgm_lobby", 96);
    bgm->_ambientAudioClip = AudioClip::Silence("amb_lobby_crowd", 45);
    auto* sfx = object->AddComponent<Quillamor::Mgrs::AudioMgr_SFXHandler>();
    sfx->_audioSource = SourceUnder(object, "SFX", false);
    sfx->_sfxLoopAudiSourceCH1 = SourceUnder(object, "SFXLoop", true);
    sfx->_sfxClipCollection = GeneratedEffects();
    auto* audio = object->AddComponent<Quillamor::Mgrs::AudioMgr>();
    audio->_bgmHandler = bgm;
    audio->_sfxHandler = sfx;
}
