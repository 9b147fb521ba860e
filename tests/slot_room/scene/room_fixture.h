#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_mgr.h"
#include "core/bundles/asset_bundle_mgr.h"
#include "core/framework/provided.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/ui_components.h"
#include "server/ties/socket_io_mode_switch.h"
#include "slot_room/machine/slot_machine_mgr.h"
#include "slot_room/scene/pre_slot_scene_mgr.h"
#include "slot_room/scene/room_scene_content.h"
#include "slot_room/scene/slot_scene_mgr.h"
#include "tests/server/requests/catalogue/catalogue_fixture.h"

namespace Quillamor::API::Testing {

// Stands in for the realtime channel and notes every mode it was switched to.
class ChannelDouble : public quill::engine::Component, public Quillamor::Mgrs::ISocketIOModeSwitch {
    QUILL_COMPONENT(ChannelDouble)
public:
    std::vector<Quillamor::Mgrs::SocketIOChannelMode> modes;
    int64_t switchedInFrame = -1;
    void SwapeMode(Quillamor::Mgrs::SocketIOChannelMode mode) override {
        modes.push_back(mode);
        switchedInFrame = world().clock().frameCount;
    }

protected:
    void Awake() override { Quillamor::Frameworks::Provide<Quillamor::Mgrs::ISocketIOModeSwitch>(this); }
};

// The room's surroundings as the game has them when a player enters a room: signed in at the
// stand-in server with its casinos and bundle list in the game store, the bundle cache with its
// casino handler, the audio manager with its music and ambience sources, the realtime channel (a
// double) and the room scene's content; then the room scene loaded for a casino.
class RoomTest : public CatalogueTest {
protected:
    Quillamor::Mgrs::AssetBundleMgr_AssetBundleCasinoHandler* casinoBundles = nullptr;
    quill::audio::AudioSource* music = nullptr;
    quill::audio::AudioSource* ambience = nullptr;
    ChannelDouble* channel = nullptr;

    void SetUp() override {
        CatalogueTest::SetUp();
        Send<APIGetAllCasinoNRoom>(apiMgr->_apiMethods._apiGetAllCasinoNRoom);
        Send<APIGetAssetBundleList>(apiMgr->_apiMethods._apiGetAssetBundleList);
        BuildBundleCache();
        BuildAudio();
        channel = world.CreateObject("SocketIOMgr")->AddComponent<ChannelDouble>();
        quill::ui::RegisterComponents(world.registry());
        ASSERT_TRUE(Quillamor::Mgrs::LoadRoomSceneContent(world)) << log.Text();
        log.Clear();
    }

    // Downloads the casino's bundle the way the lobby does, into the bundle cache.
    void DownloadTheme(int32_t casinoId) {
        auto* list = Store(&Quillamor::Mgrs::GameMgr::_assetBundleInfoHandler);
        bool done = false;
        ASSERT_TRUE(casinoBundles->GetAssetBundle(list->GetCasinoAssetBundleRelativePath(casinoId),
                                                  list->GetCasinoAssetBundleLocalFullPath(casinoId),
                                                  [&done](float, bool finished) { done = done || finished; }));
        ASSERT_TRUE(StepUntil([&] { return done; })) << log.Text();
    }

    // The player picks the casino and the room scene loads; steps until the theme's scene manager
    // has set the room up, or for a few frames when it never will.
    void EnterRoom(int32_t casinoId) {
        Store(&Quillamor::Mgrs::GameMgr::_allCasinoNRoomHandler)->_selectedCasinoId = casinoId;
        auto loading = world.scenes().LoadAdditive(Quillamor::Mgrs::kRoomSceneName);
        StepUntil([&] { return loading->done; }, 10);
        ASSERT_TRUE(loading->succeeded) << log.Text();
        StepUntil([] { return Machine() != nullptr && Machine()->isInitialized(); }, 10);
    }

    // Frames of 1/60 s for `seconds`, without waiting for the network.
    void RunFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) world.Step(1.0f / 60);
    }

    static SlotMachineMgr* Machine() { return SlotMachineMgr::instance(); }
    static Quillamor::Mgrs::SlotSceneMgr* Theme() { return Quillamor::Mgrs::SlotSceneMgr::instance(); }
    static Quillamor::Mgrs::PreSlotSceneMgr* RoomStart() { return Quillamor::Mgrs::PreSlotSceneMgr::instance(); }
    // An object of the theme's scene content, by its path from the content's root.
    static quill::engine::GameObject* ThemeObject(std::string_view path) {
        auto* start = RoomStart();
        return start != nullptr && start->themeScene() != nullptr ? start->themeScene()->Find(path) : nullptr;
    }
    template <class T>
    static T* ThemeComponent(std::string_view path) {
        quill::engine::GameObject* object = ThemeObject(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

private:
    // With the game configuration of the demo game-config bundle loaded, as after the login.
    void BuildBundleCache() {
        auto* object = world.CreateObject("AssetBundleMgr");
        casinoBundles = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr_AssetBundleCasinoHandler>();
        auto* bundles = object->AddComponent<Quillamor::Mgrs::AssetBundleMgr>();
        bundles->_casinoABHandler = casinoBundles;
        auto record = Quillamor::Mgrs::BundledRecord::Load(std::filesystem::path(QUILL_DEMO_BUNDLE_DIR) / "gameconfig", "gameconfig");
        ASSERT_NE(record, nullptr) << log.Text();
        bundles->_gameConfig = GameConfig::FromRecord(*record);
        ASSERT_NE(bundles->_gameConfig, nullptr) << log.Text();
    }

    void BuildAudio() {
        auto* object = world.CreateObject("AudioMgr");
        music = Source(object, "BGM");
        ambience = Source(object, "Ambient");
        auto* bgm = object->AddComponent<Quillamor::Mgrs::AudioMgr_BGMHandler>();
        bgm->_bgmAudiSourceCH1 = music;
        bgm->_ambientAudiSourceCH1 = ambience;
        object->AddComponent<Quillamor::Mgrs::AudioMgr>()->_bgmHandler = bgm;
    }

    quill::audio::AudioSource* Source(quill::engine::GameObject* parent, const char* name) {
        auto* source = world.CreateObject(name, parent)->AddComponent<quill::audio::AudioSource>();
        source->loop = true;
        source->playOnAwake = false;
        return source;
    }
};

}  // namespace Quillamor::API::Testing
