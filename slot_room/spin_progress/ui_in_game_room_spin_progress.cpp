#include "slot_room/spin_progress/ui_in_game_room_spin_progress.h"

#include "core/debug/game_log.h"
#include "core/framework/provided.h"
#include "platform/engine/game_object.h"
#include "platform/engine/template.h"
#include "platform/engine/world.h"
#include "server/state/player_mgr_player_info_handler.h"
#include "server/state/stores.h"
#include "slot_room/theme/room_theme_source.h"
#include "slot_room/theme/scene_slot_config.h"

namespace Quillamor::UIs {

namespace {

using Store = Quillamor::Mgrs::PlayerMgr_PlayerInfoHandler;

std::shared_ptr<SceneSlotConfig> RoomTheme() {
    auto* source = Quillamor::Frameworks::Provided<Quillamor::Mgrs::IRoomThemeSource>();
    return source != nullptr ? source->RoomTheme() : nullptr;
}

}  // namespace

void UIInGameRoomSpinProgress::OnEnable() {
    if (Store* store = Quillamor::API::Stores::PlayerInfo())
        store->AddUpdatePlayerInfoCB(Store::Observer::Method(this, &UIInGameRoomSpinProgress::UpdateSpinProgress));
    StartRoutine(ShowThemeBar());
}

void UIInGameRoomSpinProgress::OnDisable() {
    if (Store* store = Quillamor::API::Stores::PlayerInfo())
        store->RemoveUpdatePlayerInfoCB(Store::Observer::Method(this, &UIInGameRoomSpinProgress::UpdateSpinProgress));
    if (_progressBarHandler) world().Destroy(_progressBarHandler->gameObject());
    _progressBarHandler = nullptr;
}

quill::engine::Routine UIInGameRoomSpinProgress::ShowThemeBar() {
    if (RoomTheme() == nullptr) co_await quill::engine::WaitUntil{[] { return RoomTheme() != nullptr; }};
    std::shared_ptr<SceneSlotConfig> theme = RoomTheme();
    if (theme == nullptr || theme->_uiProgressBarHandlerPrefab == nullptr) co_return;
    BuildThemeBar(*theme);
    Store* store = Quillamor::API::Stores::PlayerInfo();
    if (_progressBarHandler && store != nullptr) UpdateSpinProgress(store->_playerInfo);
}

// The theme's bar is built with the theme bundle's assets, as the theme's scene is.
void UIInGameRoomSpinProgress::BuildThemeBar(const SceneSlotConfig& theme) {
    const quill::engine::Template& prefab = *theme._uiProgressBarHandlerPrefab;
    quill::engine::GameObject* bar = quill::engine::TemplateBuilder::Build(
        world(), prefab.tree(), gameObject(),
        {.fromBundle = prefab.origin() == quill::engine::Template::Origin::Bundle, .assets = &theme.assets()});
    _progressBarHandler = bar != nullptr ? bar->GetComponent<UIInGameRoomSpinProgress_BaseProgressBarHandler>() : nullptr;
    if (_progressBarHandler) return;
    Quillamor::Mgrs::GameLogError(Quillamor::Mgrs::DebugMsgCategory::UI,
                                  "The spin-progress bar of the theme '" + theme.name() + "' did not build");
    if (bar != nullptr) world().Destroy(bar);
}

void UIInGameRoomSpinProgress::UpdateSpinProgress(std::shared_ptr<PlayerData> player) {
    Quillamor::Mgrs::GameLog(Quillamor::Mgrs::DebugMsgCategory::GameInfo, "Update Spin Progress");
    if (_progressBarHandler) _progressBarHandler->Init(std::move(player));
}

void UIInGameRoomSpinProgress::Fields(quill::engine::FieldVisitor& v) { v("_progressBarHandler", _progressBarHandler); }

}  // namespace Quillamor::UIs
