#pragma once

#include "core/audio/audio_mgr_bgm_handler.h"
#include "core/audio/audio_mgr_sfx_handler.h"
#include "core/framework/singleton.h"
#include "platform/engine/handles.h"

namespace Quillamor::Mgrs {

// The game's sound: music and ambience through `_bgmHandler`, effects through `_sfxHandler`, both
// components set on the scene object.
class AudioMgr : public Quillamor::Frameworks::Singleton<AudioMgr> {
    QUILL_COMPONENT(AudioMgr)
public:
    quill::engine::Ref<AudioMgr_BGMHandler> _bgmHandler;
    quill::engine::Ref<AudioMgr_SFXHandler> _sfxHandler;

    void Fields(quill::engine::FieldVisitor& v) override {
        v("_bgmHandler", _bgmHandler);
        v("_sfxHandler", _sfxHandler);
    }
};

}  // namespace Quillamor::Mgrs
