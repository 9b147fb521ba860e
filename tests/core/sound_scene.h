#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/audio/audio_mgr.h"
#include "core/debug/debug_mgr.h"
#include "core/settings/player_prefs_mgr.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/console.h"
#include "platform/engine/world.h"
#include "platform/storage/data_folders.h"
#include "platform/storage/preferences.h"
#include "tests/support/temp_folder.h"

// The sound managers as the main scene has them (debug log, preferences, the audio manager with
// its four sources), in a world that can be restarted on the same preference file, which lies in
// a temporary data folder.
class SoundScene {
public:
    using Clip = std::shared_ptr<quill::audio::AudioClip>;
    using AudioSource = quill::audio::AudioSource;

    Clip lobby = quill::audio::AudioClip::Silence("lobby", 60);
    Clip crowd = quill::audio::AudioClip::Silence("crowd", 20);
    Clip click = quill::audio::AudioClip::Silence("click", 0.5f);
    Clip spin = quill::audio::AudioClip::Silence("spin", 2);
    Clip scatter = quill::audio::AudioClip::Silence("scatter", 1.5f);

    quill::engine::ConsoleCapture log;
    std::unique_ptr<quill::engine::World> world;
    Quillamor::Mgrs::AudioMgr_BGMHandler* bgm = nullptr;
    Quillamor::Mgrs::AudioMgr_SFXHandler* sfx = nullptr;
    AudioSource* music = nullptr;
    AudioSource* ambience = nullptr;
    AudioSource* oneShots = nullptr;
    AudioSource* loop = nullptr;

    SoundScene() : _previousFolder(quill::storage::DataFolders::Persistent()) {
        quill::storage::DataFolders::SetPersistent(_folder.Path());
        Build();
    }
    ~SoundScene() {
        world.reset();
        quill::storage::DataFolders::SetPersistent(_previousFolder);
    }

    // The game closed and started again: a new world, the same preference file.
    void Restart() {
        world.reset();
        Build();
    }
    // Frames of `dt` for `seconds`.
    void RunFor(float seconds, float dt = 0.05f) {
        for (float t = 0; t < seconds - dt / 2; t += dt) world->Step(dt);
    }
    // The value the preference file on the disk holds; -1 when it holds none.
    static int SavedInt(std::string_view key) {
        return quill::storage::Preferences(quill::storage::Preferences::DefaultFile()).GetInt(key, -1);
    }

private:
    void Build() {
        using namespace Quillamor::Mgrs;
        world = std::make_unique<quill::engine::World>();
        world->CreateObject("DebugMgr")->AddComponent<DebugMgr>();
        world->CreateObject("PlayerPrefsMgr")->AddComponent<PlayerPrefsMgr>();
        quill::engine::GameObject* object = world->CreateObject("AudioMgr");
        music = Source(object, "BGM", true);
        ambience = Source(object, "Ambient", true);
        oneShots = Source(object, "SFX", false);
        loop = Source(object, "SFXLoop", true);
        bgm = object->AddComponent<AudioMgr_BGMHandler>();
        bgm->_bgmAudiSourceCH1 = music;
        bgm->_ambientAudiSourceCH1 = ambience;
        bgm->_bgmAudioClip = lobby;
        bgm->_ambientAudioClip = crowd;
        sfx = object->AddComponent<AudioMgr_SFXHandler>();
        sfx->_audioSource = oneShots;
        sfx->_sfxLoopAudiSourceCH1 = loop;
        sfx->_sfxClipCollection._slotMacPressBtnClip = click;
        sfx->_sfxClipCollection._slotMacSpinLoop1Clip = spin;
        sfx->_sfxClipCollection._getTwoScatterClip = scatter;
        auto* audio = object->AddComponent<AudioMgr>();
        audio->_bgmHandler = bgm;
        audio->_sfxHandler = sfx;
    }
    AudioSource* Source(quill::engine::GameObject* parent, const char* name, bool looping) {
        auto* source = world->CreateObject(name, parent)->AddComponent<AudioSource>();
        source->loop = looping;
        source->playOnAwake = false;
        return source;
    }

    quill::testing::TempFolder _folder;
    std::filesystem::path _previousFolder;
};
