#include "server/session/facebook_mgr_sharing_handler.h"

#include <string>

#include "core/debug/game_log.h"
#include "platform/sdk/device.h"
#include "server/session/facebook_mgr.h"
#include "server/state/game_mgr.h"
#include "server/state/game_mgr_game_config_handler.h"

namespace Quillamor::Mgrs {

namespace {

// The store link of the game config, empty before it has arrived.
std::string StoreLink() {
    auto* game = GameMgr::instance();
    auto* config = game != nullptr ? game->_gameConfigerHandler.Get() : nullptr;
    return config != nullptr && config->_gameConfigInfo ? config->_gameConfigInfo->androidAppUpdateURL : std::string();
}

}  // namespace

void FacebookMgr_SharingHandler::FacebookShare() {
    const std::string link = StoreLink();
    if (!quill::sdk::IsHttpsURL(link)) {
        GameLogError(DebugMsgCategory::Facebook, "The store link is not an https address, so it is not shared: \"" + link + "\"");
        return;
    }
    quill::sdk::FacebookSdk* sdk = Sdk();
    if (sdk == nullptr) return;
    if (!sdk->IsInitialized())
        if (FacebookMgr* mgr = FacebookMgr::instance()) mgr->EnsureInitialised();
    sdk->ShareLink({.contentUrl = link, .title = "Share Title", .description = "redirect to someware"},
                   quill::engine::Callback<const quill::sdk::FacebookShareResult&>::Method(this, &FacebookMgr_SharingHandler::ShareResult));
}

void FacebookMgr_SharingHandler::ShareResult(const quill::sdk::FacebookShareResult& result) {
    // Nothing follows a share; its end is only logged.
    if (!result.error.empty()) return GameLogError(DebugMsgCategory::Facebook, "Share failed: " + result.error);
    GameLog(DebugMsgCategory::Facebook, result.cancelled ? "Share cancelled" : "Shared: " + ForLog(result.rawResult));
}

}  // namespace Quillamor::Mgrs
