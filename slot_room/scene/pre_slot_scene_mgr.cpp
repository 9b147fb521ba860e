#include "slot_room/scene/pre_slot_scene_mgr.h"

#include <string>

#include "core/audio/audio_mgr.h"
#include "core/bundles/asset_bundle_mgr.h"
#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/engine/console.h"
#include "platform/engine/game_object.h"
#include "server/records/asset_bundle_list_reply.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_all_casino_n_room_handler.h"
#include "server/state/game_mgr_asset_bundle_info_handler.h"
#include "server/ties/socket_io_mode_switch.h"
#include "slot_room/scene/room_layout.h"
#include "slot_room/scene/slot_scene_mgr.h"

namespace Quillamor::Mgrs {

namespace {

constexpr float kThemeMusicVolume = 1.0f;
constexpr float kThemeMusicCrossfadeSeconds = 1.0f;
constexpr float kThemeAmbienceVolume = 0.5f;

const quill::engine::GameObject& RoomRoot(const quill::engine::GameObject& object) {
    const quill::engine::GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    return *root;
}

void RefuseRoom(const std::string& reason) { GameLogError(DebugMsgCategory::GameSystem, "The room cannot be built: " + reason); }

// The casino entry of the selected casino in the content-bundle list; empty without the store, the
// list or an entry.
std::optional<CasinoConfig> SelectedCasinoEntry() {
    if (GameMgr::instance() == nullptr) return std::nullopt;
    auto* casinos = GameMgr::Find(&GameMgr::_allCasinoNRoomHandler);
    auto* bundles = GameMgr::Find(&GameMgr::_assetBundleInfoHandler);
    if (casinos == nullptr || bundles == nullptr || bundles->_assetBundleListInfo == nullptr) return std::nullopt;
    return bundles->_assetBundleListInfo->gameConfig.getBasicCasinoConfigByID(std::to_string(casinos->_selectedCasinoId));
}

std::shared_ptr<SceneSlotConfig> LoadTheme(const std::string& bundleName) {
    auto* bundleMgr = AssetBundleMgr::instance();
    AssetBundleMgr_AssetBundleCasinoHandler* handler = bundleMgr != nullptr ? bundleMgr->_casinoABHandler.Get() : nullptr;
    if (handler == nullptr) return nullptr;
    auto record = handler->LoadAssetBundleFile(bundleName);
    return record != nullptr ? SceneSlotConfig::FromRecord(*record) : nullptr;
}

}  // namespace

void PreSlotSceneMgr::Start() {
    if (!IsRegistered()) return;
    const std::string layout = RoomLayoutProblem(RoomRoot(*gameObject()));
    if (!layout.empty()) return RefuseRoom(layout);
    LoadCasinoTheme();
    if (!BuildThemeScene()) return;
    PlayThemeSound();
    SwitchChannelToGame();
}

void PreSlotSceneMgr::LoadCasinoTheme() {
    const std::optional<CasinoConfig> entry = SelectedCasinoEntry();
    if (!entry) return;
    if (auto theme = LoadTheme(entry->asset_bundle_name)) {
        _slotSceneConfig = std::move(theme);
        return;
    }
    GameLogWarning(DebugMsgCategory::AssetBundle, "The theme of casino " + entry->casino_id + " did not load from the bundle '" +
                                                      entry->asset_bundle_name + "'; the room keeps its fallback theme");
}

bool PreSlotSceneMgr::BuildThemeScene() {
    if (_slotSceneConfig == nullptr) {
        RefuseRoom("there is no theme record");
        return false;
    }
    if (_slotSceneConfig->_scene == nullptr) {
        RefuseRoom("the theme '" + _slotSceneConfig->name() + "' has no scene content");
        return false;
    }
    // The theme's scene names its own record (the record its scene manager holds) beside the
    // bundle's assets; the record is lent for this build only, so it never holds itself.
    quill::engine::AssetLibrary assets = _slotSceneConfig->assets();
    assets.Add(_slotSceneConfig);
    const quill::engine::Template& scene = *_slotSceneConfig->_scene;
    _themeScene = quill::engine::TemplateBuilder::Build(
        world(), scene.tree(), gameObject(),
        {.fromBundle = scene.origin() == quill::engine::Template::Origin::Bundle, .assets = &assets});
    if (!_themeScene) {
        RefuseRoom("the scene content of the theme '" + _slotSceneConfig->name() + "' did not build");
        return false;
    }
    if (_themeScene->GetComponentInChildren<SlotSceneMgr>(true) == nullptr) {
        RefuseRoom("the scene content of the theme '" + _slotSceneConfig->name() + "' has no scene manager");
        world().Destroy(_themeScene.Get());
        _themeScene = nullptr;
        return false;
    }
    return true;
}

void PreSlotSceneMgr::PlayThemeSound() const {
    auto* audio = AudioMgr::instance();
    if (audio == nullptr || !audio->_bgmHandler) return;
    audio->_bgmHandler->PlayBGM(_slotSceneConfig->_bgmClip, kThemeMusicVolume, kThemeMusicCrossfadeSeconds);
    audio->_bgmHandler->PlayAmbient(_slotSceneConfig->_ambientClip, kThemeAmbienceVolume);
}

void PreSlotSceneMgr::SwitchChannelToGame() {
    if (auto* channel = Quillamor::Frameworks::Provided<ISocketIOModeSwitch>()) {
        channel->SwapeMode(SocketIOChannelMode::Game);
        return;
    }
    quill::engine::Console::Warning("No realtime channel to switch to the game mode: the room gets no live data");
}

}  // namespace Quillamor::Mgrs
