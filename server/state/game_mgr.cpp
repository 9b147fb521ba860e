/*
 * Lists the store's handler references for a field visitor and, at start, asks the device service
 * to keep the screen on.
 */
#include "server/state/game_mgr.h"

#include <string>

#include "core/device/game_device.h"
#include "platform/engine/console.h"

namespace Quillamor::Mgrs {

// The stage is not visited, so a visitor sees the handler references alone.
void GameMgr::Fields(quill::engine::FieldVisitor& v) {
    v("_gameConfigerHandler", _gameConfigerHandler);
    v("_allCasinoNRoomHandler", _allCasinoNRoomHandler);
    v("_assetBundleInfoHandler", _assetBundleInfoHandler);
    v("_casinoRoomSlotBetHandler", _casinoRoomSlotBetHandler);
    v("_switchSceneUpdateHandler", _switchSceneUpdateHandler);
    v("_assetListHandler", _assetListHandler);
    v("_gameProductHandler", _gameProductHandler);
    v("_allRoomThemeJackpotHandler", _allRoomThemeJackpotHandler);
    v("_casinoIconsDetailHandler", _casinoIconsDetailHandler);
    v("_specialPromotionHandler", _specialPromotionHandler);
    v("_promotionInfoHandler", _promotionInfoHandler);
    v("_megaJackpotHandler", _megaJackpotHandler);
}

void GameMgr::Start() {
    // The check comes before the device is touched, so a duplicate changes no device setting.
    if (!IsRegistered()) return;  // a refused duplicate stays inert
    quill::sdk::Device* device = GameDevice::Of(world()).device();
    // Without a device the store still holds its handlers and stage; just the sleep setting is
    // given up.
    if (device == nullptr) {
        quill::engine::Console::Error("GameMgr: no device service, so the screen may sleep while the game runs");
        return;
    }
    device->SetNeverSleep(true);
}

}  // namespace Quillamor::Mgrs
